#pragma once

#include <cstdint>
#include <string>

namespace vantrel::fuzz {

// One reader of outside files under attack: it gives the good input a run starts from, and judges
// what the reader does with a damaged one.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    // The well-formed bytes run `run` damages.
    virtual const std::string& seed(std::uint64_t run) = 0;
    // Feeds one input; returns what the reader did wrong, empty when it behaved (a clear error is
    // good behaviour). Crashes and sanitizer reports end the program by themselves.
    virtual std::string feed(std::uint64_t run, const std::string& input) = 0;
    // How the inputs fared so far, to see that they reach past the first checks.
    virtual std::string summary() const = 0;
    virtual bool binary() const = 0;
};

} // namespace vantrel::fuzz
