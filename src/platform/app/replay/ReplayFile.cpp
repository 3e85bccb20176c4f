#include "platform/app/replay/ReplayFile.h"

#include "platform/kits/touch/ControlNames.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
constexpr std::string_view magic = "vantrel replay 1";

// Text fields keep to printable ASCII without the separators; the rest as %XX.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7f || c == '%' || c == ',' || c == ';' || c == ':' || c == '=') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", b);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

std::string hexFloat(float v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return buf;
}

std::string hex64(std::uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) {
        out.push_back(part);
    }
    if (!text.empty() && text.back() == by) {
        out.emplace_back();
    }
    return out;
}

void writeValues(std::ostream& out, std::string_view kind, const ReplayFile::Values& values) {
    for (const auto& [key, value] : values) {
        out << kind << '\t';
        if (const int* i = std::get_if<int>(&value)) {
            out << "int\t" << escaped(key) << '\t' << *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            out << "float\t" << escaped(key) << '\t' << hexFloat(*f);
        } else {
            out << "string\t" << escaped(key) << '\t' << escaped(std::get<std::string>(value));
        }
        out << '\n';
    }
}

std::string indices(const std::vector<int>& list) {
    std::string out;
    for (const int i : list) {
        out += (out.empty() ? "" : ",") + std::to_string(i);
    }
    return out.empty() ? "-" : out;
}

void writeFrame(std::ostream& out, const ReplayFrame& f) {
    out << "frame\t" << hexFloat(f.seconds) << '\t' << hex64(f.digest) << '\t';
    std::string axes;
    for (const auto& [i, v] : f.axes) {
        axes += (axes.empty() ? "" : ",") + std::to_string(i) + "=" + hexFloat(v);
    }
    out << (axes.empty() ? "-" : axes) << '\t' << indices(f.held) << '\t' << indices(f.pressed) << '\t';
    std::string touches;
    for (const Touch& t : f.touches) {
        touches += (touches.empty() ? "" : ";") + std::to_string(t.fingerId) + ":" +
                   std::to_string(static_cast<int>(t.phase)) + ":" + hexFloat(t.position.x) + ":" + hexFloat(t.position.y);
    }
    out << (touches.empty() ? "-" : touches) << '\t';
    std::string keys;
    for (const auto& k : f.keys) {
        keys += (keys.empty() ? "" : ",") + escaped(k);
    }
    out << (keys.empty() ? "-" : keys) << '\t' << (f.pointerLocked ? 1 : 0) << '\t' << f.width << 'x' << f.height << '\n';
}

// Reads one file line by line; every complaint carries the file and the line.
class Reader {
public:
    Reader(const std::filesystem::path& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw ReplayError(file_.string() + ":" + std::to_string(line_) + ": " + why);
    }
    void next() { ++line_; }

    std::string unescaped(const std::string& text) const {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%') {
                out += text[i];
                continue;
            }
            if (i + 2 >= text.size()) {
                fail("a cut-off %-escape in \"" + text + "\"");
            }
            out += static_cast<char>(integer<int>(text.substr(i + 1, 2), 16, "escape"));
            i += 2;
        }
        return out;
    }
    template <class T>
    T integer(const std::string& text, int base, const char* what) const {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
            fail(std::string("a bad ") + what + " \"" + text + "\"");
        }
        return value;
    }
    float real(const std::string& text, const char* what) const {
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size()) {
            fail(std::string("a bad ") + what + " \"" + text + "\"");
        }
        return value;
    }
    int indexInto(const std::string& text, std::size_t count, const char* what) const {
        const int i = integer<int>(text, 10, what);
        if (i < 0 || static_cast<std::size_t>(i) >= count) {
            fail(std::string("no ") + what + " " + text);
        }
        return i;
    }

private:
    std::filesystem::path file_;
    int line_ = 0;
};

std::pair<std::string, SettingValue> readValue(const Reader& r, const std::vector<std::string>& f) {
    if (f.size() != 4) {
        r.fail("a stored value needs its type, key and value");
    }
    std::string key = r.unescaped(f[2]);
    if (f[1] == "int") {
        return {key, r.integer<int>(f[3], 10, "whole number")};
    }
    if (f[1] == "float") {
        return {key, r.real(f[3], "number")};
    }
    if (f[1] == "string") {
        return {key, r.unescaped(f[3])};
    }
    r.fail("no value type \"" + f[1] + "\"");
}

std::vector<int> readIndices(const Reader& r, const std::string& text, std::size_t count) {
    std::vector<int> out;
    if (text != "-") {
        for (const auto& part : split(text, ',')) {
            out.push_back(r.indexInto(part, count, "button"));
        }
    }
    return out;
}

ReplayFrame readFrame(const Reader& r, const std::vector<std::string>& f) {
    if (f.size() != 10) {
        r.fail("a frame has 9 fields, this one " + std::to_string(f.size() - 1));
    }
    ReplayFrame frame;
    frame.seconds = r.real(f[1], "frame length");
    if (!(frame.seconds >= 0)) {
        r.fail("a negative frame length " + f[1]);
    }
    frame.digest = r.integer<std::uint64_t>(f[2], 16, "state digest");
    if (f[3] != "-") {
        for (const auto& part : split(f[3], ',')) {
            const auto eq = part.find('=');
            if (eq == std::string::npos) {
                r.fail("an axis without its value \"" + part + "\"");
            }
            frame.axes.emplace_back(r.indexInto(part.substr(0, eq), touch::names::axes.size(), "axis"),
                                    r.real(part.substr(eq + 1), "axis value"));
        }
    }
    frame.held = readIndices(r, f[4], touch::names::buttons.size());
    frame.pressed = readIndices(r, f[5], touch::names::buttons.size());
    if (f[6] != "-") {
        for (const auto& part : split(f[6], ';')) {
            const auto t = split(part, ':');
            if (t.size() != 4) {
                r.fail("a finger needs its id, phase and position: \"" + part + "\"");
            }
            Touch touch;
            touch.fingerId = r.integer<int>(t[0], 10, "finger id");
            touch.phase = static_cast<TouchPhase>(r.indexInto(t[1], 5, "touch phase"));
            touch.position = {r.real(t[2], "finger position"), r.real(t[3], "finger position")};
            frame.touches.push_back(touch);
        }
    }
    if (f[7] != "-") {
        for (const auto& k : split(f[7], ',')) {
            frame.keys.push_back(r.unescaped(k));
        }
    }
    if (f[8] != "0" && f[8] != "1") {
        r.fail("the pointer lock is 0 or 1, not \"" + f[8] + "\"");
    }
    frame.pointerLocked = f[8] == "1";
    const auto x = f[9].find('x');
    if (x == std::string::npos) {
        r.fail("the screen is WIDTHxHEIGHT, not \"" + f[9] + "\"");
    }
    frame.width = r.integer<int>(f[9].substr(0, x), 10, "screen width");
    frame.height = r.integer<int>(f[9].substr(x + 1), 10, "screen height");
    if (frame.width < 1 || frame.height < 1) {
        r.fail("an empty screen " + f[9]);
    }
    return frame;
}
} // namespace

void ReplayFile::save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << magic << '\n' << "seed\t" << seed << '\n' << "content\t" << hex64(content) << '\n'
        << "scene\t" << escaped(scene) << '\n';
    writeValues(out, "start", startStore);
    for (const ReplayFrame& f : frames) {
        writeFrame(out, f);
    }
    writeValues(out, "end", endStore);
    out.flush();
    if (!out) {
        throw ReplayError("cannot write the recording " + file.string());
    }
}

ReplayFile ReplayFile::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ReplayError("cannot read the recording " + file.string());
    }
    Reader r(file);
    ReplayFile replay;
    std::string line;
    r.next();
    if (!std::getline(in, line) || line != magic) {
        r.fail("not a recording of this game (it begins \"" + line.substr(0, 40) + "\")");
    }
    bool seed = false, content = false, scene = false, ended = false;
    while (std::getline(in, line)) {
        r.next();
        const auto f = split(line, '\t');
        const std::string kind = f.empty() ? "" : f[0];
        if (ended && kind != "end") {
            r.fail("\"" + kind + "\" after the end values");
        }
        if (kind == "seed" && f.size() == 2) {
            replay.seed = r.integer<std::uint64_t>(f[1], 10, "seed");
            seed = true;
        } else if (kind == "content" && f.size() == 2) {
            replay.content = r.integer<std::uint64_t>(f[1], 16, "content digest");
            content = true;
        } else if (kind == "scene" && f.size() == 2) {
            replay.scene = r.unescaped(f[1]);
            scene = true;
        } else if (kind == "start" && replay.frames.empty()) {
            replay.startStore.push_back(readValue(r, f));
        } else if (kind == "frame") {
            replay.frames.push_back(readFrame(r, f));
        } else if (kind == "end") {
            replay.endStore.push_back(readValue(r, f));
            ended = true;
        } else {
            r.fail("an unknown or misplaced line \"" + line.substr(0, 40) + "\"");
        }
    }
    if (!seed || !content || !scene) {
        r.fail(std::string("the recording has no ") + (!seed ? "seed" : !content ? "content digest" : "scene"));
    }
    if (replay.frames.empty()) {
        r.fail("the recording has no frames");
    }
    return replay;
}

} // namespace engine
