#pragma once

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/anim/FigureDefinition.h"

namespace engine {

// Reads the "figure" of a character file: a palette of named colours and a list of joints, each
// with its parent, rest placement and shapes. Throws ContentError with the file, the field and
// the value for anything the builder could not make.
class FigureReader {
public:
    static FigureDefinition read(const ContentReader& r);

    FigureReader() = delete;

private:
    static FigureDefinition::Joint joint(const ContentReader& r, const FigureDefinition& sofar);
    static FigureDefinition::Part part(const ContentReader& r, const FigureDefinition& figure);
};

} // namespace engine
