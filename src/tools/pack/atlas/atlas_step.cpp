// The packer's step that paints the sprites of every atlas description onto a few shared sheets, and lists their
// places.

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "engine/ui/definitions.h"
#include "tools/pack/atlas/artwork.h"
#include "tools/pack/pack_step.h"

namespace halcyra {
namespace {

constexpr int kLargestSheet = 4096;
// Around each sprite its edge is repeated this far, so that no neighbour shows when it is drawn small.
constexpr int kGutter = 4;
constexpr int kDeepestDefinition = 16;

struct PaintedSprite {
    XmlElement art;
    Image image;
    glm::ivec2 place{0};
};

void ReplaceEverywhere(XmlElement& element, std::string_view from, const std::string& to) {
    for (XmlAttribute& attribute : element.attributes) attribute.value = ReplaceAll(attribute.value, from, to);
    for (XmlElement& child : element.children) ReplaceEverywhere(child, from, to);
}

// Resolves <Each> and the presets, down to <Art> elements.
void CollectArt(const XmlElement& parent, const Definitions& presets, std::vector<XmlElement>& found) {
    for (XmlElement element : parent.children) {
        if (element.name == "Define" || element.name == "Shape") continue;
        if (element.name == "Each") {
            for (int number = element.Get("from", 1); number <= element.Require<int>("to"); ++number) {
                XmlElement round = element;
                ReplaceEverywhere(round, "{n}", Format("{0}", number));
                ReplaceEverywhere(round, "{nn}", Format("{0:D2}", number));
                CollectArt(round, presets, found);
            }
            continue;
        }
        for (int depth = 0; element.name != "Art"; ++depth) {
            if (depth == kDeepestDefinition || !presets.Expand(element)) {
                throw element.Fault("unknown preset " + element.name);
            }
        }
        found.push_back(std::move(element));
    }
}

// Fills shelves from the tallest sprite down, and gives the size they take.
glm::ivec2 Arrange(std::vector<PaintedSprite*> sprites) {
    std::ranges::stable_sort(sprites, std::greater(), [](const PaintedSprite* sprite) { return sprite->image.height; });
    const auto cellOf = [](const Image& image) {
        return (glm::ivec2(image.width, image.height) + 3 * kGutter - 1) / kGutter * kGutter;
    };
    int width = 0;
    double area = 0;
    for (const PaintedSprite* sprite : sprites) {
        const glm::ivec2 cell = cellOf(sprite->image);
        width = std::max(width, cell.x);
        area += cell.x * cell.y;
    }
    width = std::max(width, std::min(Truncate(std::sqrt(area) * 1.1) / kGutter * kGutter, kLargestSheet));

    glm::ivec2 cursor(0);
    int height = 0;
    for (PaintedSprite* sprite : sprites) {
        const glm::ivec2 cell = cellOf(sprite->image);
        if (cursor.x + cell.x > width) cursor = {0, height};
        sprite->place = cursor + kGutter;
        cursor.x += cell.x;
        height = std::max(height, cursor.y + cell.y);
    }
    return glm::max(glm::ivec2(width, height), 1);
}

void Stamp(const PaintedSprite& sprite, Image& sheet) {
    const Image& image = sprite.image;
    for (int y = -kGutter; y < image.height + kGutter; ++y) {
        for (int x = -kGutter; x < image.width + kGutter; ++x) {
            sheet.At(sprite.place.x + x, sprite.place.y + y) =
                image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
}

// A picture may go by several names, between commas.
void List(const PaintedSprite& sprite, XmlElement& list) {
    XmlElement entry = sprite.art.Derive("Sprite", sprite.art.attributes);
    entry.Take("density");
    for (const XmlAttribute& attribute : entry.attributes) {
        constexpr std::string_view kKnown[] = {"name", "atlas", "size", "slice", "character"};
        if (std::ranges::count(kKnown, attribute.name) == 0) throw entry.Fault("unknown attribute " + attribute.name);
    }
    entry.Set("source",
              Format("{0} {1} {2} {3}", sprite.place.x, sprite.place.y, sprite.image.width, sprite.image.height));
    for (const std::string& name : Split(sprite.art.Require("name"), ',')) {
        entry.Set("name", std::string(Trim(name)));
        list.children.push_back(entry);
    }
}

// One description's sprites, painted. They stay together on one page, so that a family of screens draws from one
// texture.
struct Family {
    XmlElement description;
    std::vector<PaintedSprite> sprites;
};

// One description's pictures, before they are painted.
struct Plan {
    XmlElement description;
    std::vector<XmlElement> arts;
};

void AddShapes(Artist& artist, const XmlElement& description, const XmlElement& presets) {
    artist.AddShapesFrom(presets);
    artist.AddShapesFrom(description);
}

// Reads the shapes and resolves the presets, so that a fault in either is found before any painting.
Plan PlanFamily(XmlElement description, const XmlElement& presetDocument) {
    Definitions presets;
    Artist artist;
    for (const XmlElement* document : {&presetDocument, static_cast<const XmlElement*>(&description)}) {
        presets.AddFrom(*document);
        artist.AddShapesFrom(*document);
    }
    std::vector<XmlElement> arts;
    CollectArt(description, presets, arts);
    return {std::move(description), std::move(arts)};
}

// Paints the pictures of every description side by side, each thread with painters of its own, the pictures with
// the most layers first. The first fault found, in the order of the descriptions and of their pictures, is thrown.
std::vector<Family> PaintFamilies(std::vector<XmlElement> descriptions, const XmlElement& presets) {
    std::vector<std::future<Plan>> planning;
    planning.reserve(descriptions.size());
    for (XmlElement& description : descriptions) {
        planning.push_back(std::async(std::launch::async, PlanFamily, std::move(description), std::cref(presets)));
    }
    std::vector<Plan> plans(planning.size());
    std::vector<std::exception_ptr> faults(planning.size());
    std::vector<std::vector<Image>> images(planning.size());
    std::vector<std::vector<std::exception_ptr>> imageFaults(planning.size());
    struct Task {
        size_t family;
        size_t art;
    };
    std::vector<Task> tasks;
    for (size_t family = 0; family < planning.size(); ++family) {
        try {
            plans[family] = planning[family].get();
        } catch (...) {
            faults[family] = std::current_exception();
            continue;
        }
        images[family].resize(plans[family].arts.size());
        imageFaults[family].resize(plans[family].arts.size());
        for (size_t art = 0; art < plans[family].arts.size(); ++art) tasks.push_back({family, art});
    }
    std::ranges::stable_sort(tasks, std::greater(),
                             [&](const Task& task) { return plans[task.family].arts[task.art].children.size(); });

    std::atomic<size_t> next = 0;
    const auto paint = [&] {
        std::map<size_t, std::unique_ptr<Artist>> artists;
        for (size_t index = next++; index < tasks.size(); index = next++) {
            const Task& task = tasks[index];
            std::unique_ptr<Artist>& artist = artists[task.family];
            try {
                if (artist == nullptr) {
                    artist = std::make_unique<Artist>();
                    AddShapes(*artist, plans[task.family].description, presets);
                }
                images[task.family][task.art] = artist->Paint(plans[task.family].arts[task.art]);
            } catch (...) {
                imageFaults[task.family][task.art] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> painters;
        while (painters.size() < std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), tasks.size())) {
            painters.emplace_back(paint);
        }
    }

    std::vector<Family> families;
    families.reserve(plans.size());
    for (size_t family = 0; family < plans.size(); ++family) {
        if (faults[family]) std::rethrow_exception(faults[family]);
        Plan& plan = plans[family];
        Family& painted = families.emplace_back(std::move(plan.description));
        painted.sprites.reserve(plan.arts.size());
        for (size_t art = 0; art < plan.arts.size(); ++art) {
            if (imageFaults[family][art]) std::rethrow_exception(imageFaults[family][art]);
            plan.arts[art].Set("atlas", painted.description.Require("name"));
            painted.sprites.push_back({std::move(plan.arts[art]), std::move(images[family][art])});
        }
    }
    return families;
}

bool Fits(glm::ivec2 size) {
    return std::max(size.x, size.y) <= kLargestSheet;
}

// Fills each page with whole families before starting the next. Families with the same `page` hint share pages,
// in the order of their first file, so that screens drawn together can be kept apart from the others.
std::vector<std::vector<PaintedSprite*>> Paginate(std::vector<Family>& families) {
    std::vector<std::string> hints;
    for (const Family& family : families) {
        const std::string hint = family.description.Get("page", std::string());
        if (std::ranges::count(hints, hint) == 0) hints.push_back(hint);
    }
    std::vector<std::vector<PaintedSprite*>> pages;
    for (const std::string& hint : hints) {
        std::vector<PaintedSprite*> page;
        for (Family& family : families) {
            if (family.description.Get("page", std::string()) != hint) continue;
            std::vector<PaintedSprite*> alone;
            alone.reserve(family.sprites.size());
            for (PaintedSprite& sprite : family.sprites) alone.push_back(&sprite);
            if (!Fits(Arrange(alone))) throw family.description.Fault("too large for one page; split the file");
            std::vector<PaintedSprite*> joined = page;
            joined.insert(joined.end(), alone.begin(), alone.end());
            if (Fits(Arrange(joined))) {
                page = std::move(joined);
            } else {
                pages.push_back(std::move(page));
                page = std::move(alone);
            }
        }
        if (!page.empty()) pages.push_back(std::move(page));
    }
    return pages;
}

// Every description in the folder goes onto a few shared pages; each sprite's entry names its atlas.
void PackAtlases(PackJob& job) {
    constexpr std::string_view kSuffix = ".xml";
    const XmlElement presets = job.ReadXml(job.Option("presets"));
    std::vector<XmlElement> descriptions;
    for (const std::string& source : job.List(job.Source(), kSuffix)) descriptions.push_back(job.ReadXml(source));

    std::vector<Family> families = PaintFamilies(std::move(descriptions), presets);
    // The pages are stamped and encoded side by side.
    const std::vector<std::vector<PaintedSprite*>> pages = Paginate(families);
    std::vector<std::future<std::string>> encoding;
    encoding.reserve(pages.size());
    for (const std::vector<PaintedSprite*>& sprites : pages) {
        const glm::ivec2 size = Arrange(sprites);
        encoding.push_back(std::async(std::launch::async, [&sprites, size] {
            Image sheet(size.x, size.y);
            for (const PaintedSprite* sprite : sprites) Stamp(*sprite, sheet);
            return EncodePng(sheet);
        }));
    }
    std::string index;
    for (size_t number = 1; number <= pages.size(); ++number) {
        XmlElement list{.name = "Sheet"};
        for (const PaintedSprite* sprite : pages[number - 1]) List(*sprite, list);
        const std::string path = Format("{0}/Page{1}", job.Rule().to, number);
        job.Emit(path + ".bytes", encoding[number - 1].get());
        job.Emit(path + ".xml", WriteXml(list));
        index += path + '\n';
    }
    job.Emit(job.Rule().to + "/Index.txt", index);
}

void PackAtlasIndex(PackJob& job) {
    constexpr std::string_view kSuffix = ".xml";
    std::string index;
    for (const std::string& source : job.List(job.Source(), kSuffix)) {
        const std::string_view below = std::string_view(source).substr(job.Source().size());
        index += job.Rule().to + std::string(below.substr(0, below.size() - kSuffix.size())) + '\n';
    }
    job.Emit(job.Rule().to + "/Index.txt", index);
}

const PackStep kAtlasStep("atlas", PackStep::kWholeFolder, PackAtlases);
const PackStep kIndexStep("atlas-index", PackStep::kWholeFolder, PackAtlasIndex);

}  // namespace
}  // namespace halcyra
