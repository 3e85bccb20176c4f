#include "scenes/BuildList.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <memory>

namespace vantrel {

namespace {

// A relative path that stays inside the content folder and names a file there.
std::filesystem::path contentFileIn(const std::filesystem::path& folder, const engine::ContentReader& r) {
    const std::filesystem::path relative = r.text(false);
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end()) {
        r.fail("must name a file inside the content folder");
    }
    const std::filesystem::path file = folder / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        r.fail("names no file of the content folder " + folder.string());
    }
    return file;
}

} // namespace

std::vector<BuildList::Entry> BuildList::load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    return parse(engine::ContentFile::readText(file), file.string(), folder);
}

std::vector<BuildList::Entry> BuildList::parse(std::string_view text, const std::string& fileName,
                                               const std::filesystem::path& folder) {
    const nlohmann::json json = engine::ContentFile::parse(text, fileName);
    const engine::ContentReader root =
        engine::ContentReader(json, std::make_shared<const std::string>(fileName), "").object({"scenes"});
    std::vector<Entry> entries;
    for (const engine::ContentReader& e : root.field("scenes").elements(1)) {
        const engine::ContentReader o = e.object({"name", "kind", "content"});
        const engine::ContentReader name = o.field("name");
        Entry entry;
        entry.name = name.text(false);
        if (std::ranges::any_of(entries, [&](const Entry& before) { return before.name == entry.name; })) {
            name.fail("names a scene already in the list: every scene needs its own name");
        }
        entry.kind = SceneKinds::find(o.field("kind").choice(SceneKinds::names()));
        entry.content = contentFileIn(folder, o.field("content"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace vantrel
