#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A content file the game cannot play with: which file, which field (a path such as
// "levels[3].stages[0].enemies[1].waypoints"), the value found there and what is wrong with it.
// The program prints what() and stops; nothing is guessed in its place.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string field, std::string value, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }
    // The offending value as JSON text; "(missing)" for an absent field.
    const std::string& value() const { return value_; }
    const std::string& problem() const { return problem_; }

    static constexpr const char* missing = "(missing)";

private:
    std::string file_;
    std::string field_;
    std::string value_;
    std::string problem_;
};

} // namespace engine
