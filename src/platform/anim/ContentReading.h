#pragma once

// The checked content reading the animation files go through. It still lives with the scenes;
// once it moves into the engine layer only these lines change.
#include "scenes/ContentError.h"
#include "scenes/ContentFile.h"
#include "scenes/ContentReader.h"

namespace engine {
using vantrel::ContentError;
using vantrel::ContentFile;
using vantrel::ContentReader;
} // namespace engine
