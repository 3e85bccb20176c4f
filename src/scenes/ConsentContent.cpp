#include "scenes/ConsentContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/ui/RichTextMarkup.h"
#include "scenes/DeploymentLinks.h"
#include "scenes/MenuContentReader.h"

#include <algorithm>
#include <memory>

namespace vantrel {

namespace {

std::vector<ConsentContent::Link> readLinks(const engine::ContentReader& table, const std::vector<std::string>& inBody,
                                            const DeploymentLinks& deployment) {
    std::vector<ConsentContent::Link> links;
    for (const auto& [name, row] : table.entries(0)) {
        if (std::ranges::find(inBody, name) == inBody.end()) {
            row.fail("no link of the body is called \"" + name + "\"");
        }
        const std::string target = row.text(false);
        if (!DeploymentLinks::isName(target)) {
            row.fail("must name a link of " + std::string(DeploymentLinks::fileName));
        }
        links.push_back({name, deployment.address(target)});
    }
    return links;
}

} // namespace

ConsentContent ConsentContent::load(const std::filesystem::path& file, const DeploymentLinks& deployment) {
    return parse(engine::ContentFile::readText(file), file.string(), deployment);
}

ConsentContent ConsentContent::parse(std::string_view text, const std::string& fileName,
                                     const DeploymentLinks& deployment) {
    const nlohmann::json json = engine::ContentFile::parse(text, fileName);
    const engine::ContentReader r = engine::ContentReader(json, std::make_shared<const std::string>(fileName), "")
                                        .object({"colors", "title", "body", "yes", "no", "links"});
    ConsentContent out;
    out.colors = MenuContentReader::colors(r.field("colors"));
    out.title = r.field("title").text(false);
    out.body = r.field("body").text(false);
    out.yes = r.field("yes").text(false);
    out.no = r.field("no").text(false);
    const std::vector<std::string> inBody = engine::RichTextMarkup::linkNames(out.body);
    out.links = readLinks(r.field("links"), inBody, deployment);
    for (const std::string& name : inBody) {
        if (std::ranges::none_of(out.links, [&](const Link& l) { return l.name == name; })) {
            r.field("body").fail("links to \"" + name + "\", which the links table lacks");
        }
    }
    return out;
}

} // namespace vantrel
