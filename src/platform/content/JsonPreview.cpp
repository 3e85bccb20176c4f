#include "platform/content/JsonPreview.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {

namespace {

// Every container writes a character before it descends, so the recursion is never deeper than
// the limit, whatever the value's depth.
class BoundedWriter {
public:
    explicit BoundedWriter(std::size_t limit) : limit_(limit) {}

    void write(const nlohmann::json& node) {
        if (full()) {
            return;
        }
        if (node.is_object()) {
            writeObject(node);
        } else if (node.is_array()) {
            writeArray(node);
        } else if (node.is_string()) {
            writeString(node.get_ref<const std::string&>());
        } else {
            out_ += node.dump();
        }
    }

    std::string result() const { return JsonPreview::cut(out_, limit_); }

private:
    bool full() const { return out_.size() > limit_; }

    void writeObject(const nlohmann::json& node) {
        out_ += '{';
        bool first = true;
        for (const auto& [key, value] : node.items()) {
            if (full()) {
                return;
            }
            out_ += first ? "" : ",";
            first = false;
            writeString(key);
            out_ += ':';
            write(value);
        }
        out_ += '}';
    }

    void writeArray(const nlohmann::json& node) {
        out_ += '[';
        bool first = true;
        for (const nlohmann::json& value : node) {
            if (full()) {
                return;
            }
            out_ += first ? "" : ",";
            first = false;
            write(value);
        }
        out_ += ']';
    }

    // Only the part that can show is escaped; a cut inside a UTF-8 sequence becomes U+FFFD.
    void writeString(std::string_view text) {
        const std::string_view head = text.substr(0, limit_ + 1);
        out_ += nlohmann::json(std::string(head)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::size_t limit_;
    std::string out_;
};

} // namespace

std::string JsonPreview::cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    // Cut before a character, never inside its UTF-8 bytes.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

std::string JsonPreview::of(const nlohmann::json& node, std::size_t limit) {
    BoundedWriter writer(limit);
    writer.write(node);
    return writer.result();
}

} // namespace engine
