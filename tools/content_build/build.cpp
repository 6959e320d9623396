/*
 * Builds the output folder from the source folder: atlas pages, library.xml, boot pictures and
 * files copied as they are. Pictures, texts and the references in symbols are checked before
 * anything is written, so a fault there leaves the output as it was. Then pictures are drawn,
 * packed and described in the library, and files that are no longer wanted are removed. A cache
 * inside the output folder keeps the drawn pictures and the last packing under hashes of what they
 * came from, so later builds redo only what changed in the atlas.
 */
#include "build.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "atlas.h"
#include "fault.h"
#include "files.h"
#include "library_xml.h"
#include "pictures.h"
#include "symbols.h"
#include "texts.h"

namespace fs = std::filesystem;

namespace content {
namespace {

/// Bumped whenever the packing, the page drawing or the page encoding changes, so old atlases are
/// not reused.
constexpr std::string_view kPackVersion = "pack-4";
constexpr const char* kCacheFolder = ".cache";
/// Between the symbol files that share a packing group, in its name.
constexpr const char* kGroupJoin = " + ";

// What one build carries along. The options are held by reference and must outlive it. Paths in
// `produced` are relative to the output folder with forward slashes, the form in which Prune looks
// them up. Nothing here is locked, so it is used from the building thread alone.
struct Run {
    const BuildOptions& options;
    BuildReport report;
    std::set<std::string> produced;  // output files of this run, relative

    std::string Shown(const fs::path& file) const {
        return (options.source / file.lexically_relative(options.source)).lexically_normal().string();
    }

    void Write(const std::string& relative, std::string_view bytes) {
        // Recorded even when the bytes turn out to be the same; otherwise Prune would delete a
        // file that is still current.
        produced.insert(relative);
        if (WriteIfChanged(options.out / relative, bytes)) {
            report.written.push_back(relative);
        }
    }

    void Copy(const fs::path& from, const std::string& relative) {
        std::string bytes;
        if (!ReadFile(from, bytes)) {
            throw std::runtime_error("cannot read " + from.string());
        }
        Write(relative, bytes);
    }

    /// Removes the files under `folder` of the output that this run did not produce.
    void Prune(const std::string& folder) {
        fs::path root = options.out / folder;
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            return;
        }
        // Collected first and deleted afterwards, because changing a folder while iterating over
        // it may or may not affect what the iterator still returns.
        std::vector<fs::path> stale;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            auto relative = entry.path().lexically_relative(options.out).generic_string();
            if (entry.is_regular_file() && !produced.count(relative)) {
                stale.push_back(entry.path());
            }
        }
        for (const auto& path : stale) {
            fs::remove(path);
            report.removed.push_back(path.lexically_relative(options.out).generic_string());
        }
    }
};

std::string Stem(const fs::path& p) {
    return p.stem().string();
}

/// Clip names by file stem, for one folder of .ogg files.
std::map<std::string, fs::path> FindClips(const fs::path& folder) {
    std::map<std::string, fs::path> clips;
    for (const auto& file : FindFiles(folder, ".ogg", false)) {
        clips.emplace(Stem(file), file);
    }
    return clips;
}

// Stands in for a missing texts.csv. For two languages A and B it gives the single row "Key,A,B",
// a table without any keys.
std::string HeaderOnlyTable() {
    std::string header = "Key";
    for (const auto& language : kLanguages) {
        header += "," + language;
    }
    return header + "\n";
}

/// Runs `job` for 0 to count - 1 on up to `threads` threads. The first fault, in index order, is
/// rethrown once all threads have stopped.
void ForEachInParallel(size_t count, int threads, const std::function<void(size_t)>& job) {
    // The threads draw indices from this shared counter, so a slow job does not hold up the
    // others. Each index goes to exactly one thread, which makes it the only writer of that slot
    // in `faults`, and no lock is needed.
    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> faults(count);
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                // An exception that left a thread's function would end the whole program, so it is
                // kept for later and the remaining jobs still run.
                faults[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
    int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // With 8 threads asked for, 4 in the hardware and 2 jobs, this gives 2. The upper bound is
    // kept at 1 or more, since clamp needs its bounds in order even when there are no jobs.
    int used = std::clamp(std::min(threads, hardware), 1, static_cast<int>(std::max<size_t>(count, 1)));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread takes part as well.
    for (int t = 1; t < used; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (auto& t : pool) {
        t.join();
    }
    // Going by index and not by time makes the same source report the same fault, however the
    // threads were scheduled.
    for (const auto& f : faults) {
        if (f) {
            std::rethrow_exception(f);
        }
    }
}

// Plain text that ReadPacking reads back: the key, the number of pages, a "width height" line for
// each page, then a "page x y" line for each picture in the order of the picture list.
std::string WritePacking(uint64_t key, const Packing& packing) {
    std::ostringstream out;
    out << HexHash(key) << "\n" << packing.pages.size() << "\n";
    for (auto [w, h] : packing.pages) {
        out << w << " " << h << "\n";
    }
    for (const auto& p : packing.places) {
        out << p.page << " " << p.x << " " << p.y << "\n";
    }
    return out.str();
}

// The number of pictures is not in the file and comes from the caller. The key must therefore
// depend on the picture list, or places could be matched with the wrong pictures.
std::optional<Packing> ReadPacking(const std::string& text, uint64_t key, size_t pictures) {
    std::istringstream in(text);
    std::string hex;
    size_t pages = 0;
    if (!(in >> hex >> pages) || hex != HexHash(key)) {
        return std::nullopt;
    }
    Packing packing;
    packing.pages.resize(pages);
    for (auto& [w, h] : packing.pages) {
        in >> w >> h;
    }
    packing.places.resize(pictures);
    for (auto& p : packing.places) {
        in >> p.page >> p.x >> p.y;
    }
    // A failed read leaves the stream failed, so one check at the end catches a file cut short
    // anywhere. The caller treats no result as a reason to pack again.
    if (!in) {
        return std::nullopt;
    }
    return packing;
}

/// Packs each group of pictures on pages of its own, the groups in order of their names.
Packing PackGroups(const std::vector<Picture>& pictures, const std::vector<std::string>& groups) {
    // The sorted map makes the page numbers depend on the group names and not on the order in
    // which the pictures were found.
    std::map<std::string, std::vector<size_t>> members;
    for (size_t i = 0; i < pictures.size(); ++i) {
        members[groups[i]].push_back(i);
    }
    Packing all;
    all.places.resize(pictures.size());
    for (const auto& [group, indices] : members) {
        std::vector<std::pair<int, int>> sizes;
        for (size_t i : indices) {
            sizes.emplace_back(pictures[i].pixelsWide, pictures[i].pixelsHigh);
        }
        const Packing packed = Pack(sizes);
        // Pack numbers its pages from 0 for each group, so they are shifted by the pages already
        // there: if the first group took pages 0 and 1, page 0 of the second becomes 2. `indices`
        // leads each place back to its picture's position in the full list.
        const int first = static_cast<int>(all.pages.size());
        for (size_t k = 0; k < indices.size(); ++k) {
            all.places[indices[k]] = packed.places[k];
            all.places[indices[k]].page += first;
        }
        all.pages.insert(all.pages.end(), packed.pages.begin(), packed.pages.end());
    }
    return all;
}

}  // namespace

// Throws on the first fault it meets. From `pictures` on, the vectors `placers`, `rasters`,
// `groups` and the packing's places all share one index for each picture, so none of them may be
// reordered alone.
BuildReport Build(const BuildOptions& options) {
    Run run{options, {}, {}};
    const fs::path& src = options.source;

    // Pictures, by file name; the name must be unique across the folder.
    std::vector<Picture> pictures;
    std::map<std::string, size_t> pictureIndex;
    for (const auto& file : FindFiles(src / "art", ".svg")) {
        std::string svg;
        if (!ReadFile(file, svg)) {
            throw std::runtime_error("cannot read " + file.string());
        }
        std::string name = Stem(file);
        // Symbols refer to a picture by its file stem alone, so the same stem in two subfolders
        // would be ambiguous.
        if (auto same = pictureIndex.find(name); same != pictureIndex.end()) {
            throw Fault({run.Shown(file), 1},
                        "a picture named '" + name + "' is already at " + pictures[same->second].shown);
        }
        Picture picture = ReadPicture(name, std::move(svg), run.Shown(file));
        // Pack requires that every size fits and can only throw a general error; here the fault
        // can still point at the picture's file and give the limit of 2040 pixels.
        if (!FitsPage(picture.pixelsWide, picture.pixelsHigh)) {
            throw Fault(picture.root, "the picture is " + std::to_string(picture.pixelsWide) + " x " +
                                          std::to_string(picture.pixelsHigh) +
                                          " pixels, bigger than an atlas page holds (" +
                                          std::to_string(kPageSize - 2 * kPadding) +
                                          " a side): lower its "
                                          "data-scale or split it");
        }
        pictureIndex.emplace(name, pictures.size());
        pictures.push_back(std::move(picture));
    }
    auto sounds = FindClips(src / "sounds");
    auto music = FindClips(src / "music");

    // The language table.
    fs::path tableFile = src / "texts.csv";
    std::string tableText;
    bool haveTable = fs::exists(tableFile);
    if (haveTable && !ReadFile(tableFile, tableText)) {
        throw std::runtime_error("cannot read " + tableFile.string());
    }
    if (!haveTable) {
        tableText = HeaderOnlyTable();
    }
    TextTable table = ReadTextTable(tableText, run.Shown(tableFile));

    // Symbols, then every reference they make. A picture packs with the others that the same
    // symbol files place, so that a screen draws from few pages and loads only those.
    std::vector<std::set<std::string>> placers(pictures.size());
    SymbolReader reader;
    for (const auto& file : FindFiles(src / "symbols", ".yaml")) {
        reader.AddFile(ReadYamlFile(file, run.Shown(file)));
    }
    std::vector<Symbol> symbols = reader.ReadAll();
    LinkSymbols(symbols);
    std::vector<std::string> pictureNames, soundNames;
    for (const auto& p : pictures) {
        pictureNames.push_back(p.name);
    }
    for (const auto& [name, _] : sounds) {
        soundNames.push_back(name);
    }
    auto missing = [](const std::string& what, const std::string& name,
                      const std::vector<std::string>& known) {
        auto near = Suggest(name, known);
        return "no " + what + " is named '" + name + "'" +
               (near.empty() ? "" : " (did you mean '" + near + "'?)");
    };
    // Checks each reference a symbol makes and, on the way, collects which symbol files place
    // which picture. The packing groups further down depend on that, so this must come before
    // them.
    for (auto& symbol : symbols) {
        for (auto& layer : symbol.layers) {
            for (auto& span : layer.spans) {
                if (!span.sound.empty() && !sounds.count(span.sound)) {
                    throw Fault(span.soundWhere, missing("sound in sounds/", span.sound, soundNames));
                }
                for (auto& p : span.objects) {
                    if (p.kind == PlacedKind::Bitmap) {
                        const auto found = pictureIndex.find(p.ref);
                        if (found == pictureIndex.end()) {
                            throw Fault(p.where, missing("picture in art/", p.ref, pictureNames));
                        }
                        placers[found->second].insert(symbol.where.file);
                    } else if (p.kind == PlacedKind::Text) {
                        std::string key = TextKey(p.ref);
                        if (!table.keys.count(key)) {
                            throw Fault(p.where, "the language table has no key '" + key + "'");
                        }
                        // An empty `say` is filled with the English text of the key, and when that
                        // is empty too, with the reference as it was written.
                        if (p.say.empty()) {
                            p.say = table.English(key);
                        }
                        if (p.say.empty()) {
                            p.say = p.ref;
                        }
                    }
                }
            }
        }
    }
    run.report.symbols = static_cast<int>(symbols.size());
    run.report.pictures = static_cast<int>(pictures.size());

    // Rasters: from the cache when the same file at the same scale was drawn before.
    fs::path rasterCache = options.out / kCacheFolder / "rasters";
    std::vector<std::optional<Raster>> rasters(pictures.size());
    std::vector<size_t> need;
    auto cacheFile = [&](const Picture& p) { return rasterCache / (HexHash(p.hash) + ".rgba"); };
    // Four bytes a pixel: a picture of 100 by 50 must have a cache file of exactly 20000 bytes.
    auto expectedBytes = [](const Picture& p) {
        return static_cast<uintmax_t>(p.pixelsWide) * p.pixelsHigh * 4;
    };
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::error_code ec;
        // Only the size is looked at, without reading the file. A missing file sets the error
        // code, and one cut short differs in size; both are drawn again.
        if (fs::file_size(cacheFile(pictures[i]), ec) != expectedBytes(pictures[i]) || ec) {
            need.push_back(i);
        }
    }
    // Each job fills a slot of its own in `rasters`. Those left empty are in the cache and are
    // read later, only if the pages have to be drawn.
    ForEachInParallel(need.size(), options.threads,
                      [&](size_t i) { rasters[need[i]] = Rasterise(pictures[need[i]]); });
    run.report.rasterised = static_cast<int>(need.size());
    // The names of the cache files that belong to the current pictures, whether just drawn or
    // found there; whatever else lies in the folder is deleted below.
    std::set<std::string> keptRasters;
    for (size_t i = 0; i < pictures.size(); ++i) {
        keptRasters.insert(cacheFile(pictures[i]).filename().string());
        if (rasters[i]) {
            const auto& bytes = rasters[i]->rgba;
            WriteIfChanged(cacheFile(pictures[i]),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
    }
    std::error_code ec;
    if (fs::is_directory(rasterCache, ec)) {
        std::vector<fs::path> stale;
        for (const auto& entry : fs::directory_iterator(rasterCache)) {
            if (!keptRasters.count(entry.path().filename().string())) {
                stale.push_back(entry.path());
            }
        }
        for (const auto& p : stale) {
            fs::remove(p);
        }
    }

    // Packing: again only when the set of pictures, their rasters or their groups changed.
    // Pictures that no symbol places keep to their folder.
    std::vector<std::string> groups(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        for (const std::string& file : placers[i]) {
            // A picture placed by a.yaml and b.yaml gets the group "a.yaml + b.yaml", apart from
            // pictures that only a.yaml places. The set is sorted, so the name does not depend on
            // the order in which the symbols were read.
            groups[i] += (groups[i].empty() ? "" : kGroupJoin) + file;
        }
        if (groups[i].empty()) {
            groups[i] = fs::path(pictures[i].shown).parent_path().string();
        }
    }
    // Each step passes the key so far into the next hash, so the order of the pictures counts as
    // well. The separators keep neighbouring names from running together, as "ab" then "c" would
    // with "a" then "bc".
    uint64_t packKey = Hash(kPackVersion);
    for (const auto& p : pictures) {
        packKey = Hash(p.name + ":" + HexHash(p.hash) + ";", packKey);
    }
    for (const auto& group : groups) {
        packKey = Hash(group + ";", packKey);
    }
    fs::path packFile = options.out / kCacheFolder / "packing.txt";
    std::string packText;
    std::optional<Packing> packing;
    if (ReadFile(packFile, packText)) {
        packing = ReadPacking(packText, packKey, pictures.size());
    }
    auto pageFile = [](size_t page) { return "atlas-" + std::to_string(page) + ".png"; };
    // A matching key says nothing about the page files themselves. If one of them has gone, the
    // packing is dropped and all pages are made again.
    if (packing) {
        for (size_t page = 0; page < packing->pages.size(); ++page) {
            if (!fs::exists(options.out / pageFile(page))) {
                packing.reset();
                break;
            }
        }
    }
    if (packing) {
        for (size_t page = 0; page < packing->pages.size(); ++page) {
            run.produced.insert(pageFile(page));
        }
    } else {
        packing = PackGroups(pictures, groups);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Pictures that were not drawn in this run are loaded from the cache only now, so a
            // build that reuses its packing never reads them. The size is checked again on the
            // bytes read, because ComposePage copies whole rows by the picture's dimensions.
            if (!rasters[i]) {
                Raster r{pictures[i].pixelsWide, pictures[i].pixelsHigh, {}};
                std::string bytes;
                if (!ReadFile(cacheFile(pictures[i]), bytes) || bytes.size() != expectedBytes(pictures[i])) {
                    throw std::runtime_error("the raster cache lost " + cacheFile(pictures[i]).string());
                }
                r.rgba.assign(bytes.begin(), bytes.end());
                rasters[i] = std::move(r);
            }
        }
        std::vector<const Raster*> views;
        views.reserve(rasters.size());
        for (const auto& r : rasters) {
            // The loop above has filled every slot, so each can be dereferenced. The views point
            // into `rasters`, which must not be resized while they are in use.
            views.push_back(&*r);
        }
        std::vector<std::string> encoded(packing->pages.size());
        // Drawing and encoding run in parallel, each page into its own string; writing waits for
        // the loop below because Run is not locked.
        ForEachInParallel(encoded.size(), options.threads, [&](size_t page) {
            encoded[page] = EncodePng(ComposePage(*packing, static_cast<int>(page), views));
        });
        for (size_t page = 0; page < packing->pages.size(); ++page) {
            run.Write(pageFile(page), encoded[page]);
        }
        // Written after the pages, so the new key is not on record before the pages it vouches
        // for.
        WriteIfChanged(packFile, WritePacking(packKey, *packing));
        run.report.packed = true;
    }
    run.report.pages = static_cast<int>(packing->pages.size());
    // Pages left over from a larger packing.
    for (size_t page = packing->pages.size();; ++page) {
        if (!fs::remove(options.out / pageFile(page), ec)) {
            break;
        }
        run.report.removed.push_back(pageFile(page));
    }

    // The library.
    LibraryContent library;
    for (size_t page = 0; page < packing->pages.size(); ++page) {
        library.pages.push_back(
            {pageFile(page), packing->pages[page].first, packing->pages[page].second, {}});
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const Placement& at = packing->places[i];
        auto& page = library.pages[at.page];
        float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
        // Texture coordinates are fractions of the page: a picture at x = 4 on a page 64 wide
        // starts at 0.0625. The far edges come from the picture's own width and height times its
        // scale, not from its pixel counts, so they may fall inside a pixel.
        float u0 = static_cast<float>(at.x) / w, v0 = static_cast<float>(at.y) / h;
        auto u1 = static_cast<float>((at.x + p.width * p.scale) / w);
        auto v1 = static_cast<float>((at.y + p.height * p.scale) / h);
        // In double, so that "-26.7 24.4" gives a right edge of -2.3 and not -2.3000011.
        auto left = static_cast<float>(p.left), top = static_cast<float>(p.top);
        auto right = static_cast<float>(p.left + p.width), bottom = static_cast<float>(p.top + p.height);
        // Corners and texture coordinates both run left top, right top, right bottom, left bottom.
        // The two lists must keep the same order, or the picture would be drawn twisted.
        page.sprites.push_back(
            {p.name, {left, top, right, top, right, bottom, left, bottom}, {u0, v0, u1, v0, u1, v1, u0, v1}});
        library.pictures.push_back(p.name);
    }
    for (const auto& [name, _] : sounds) {
        library.clips.push_back({name, "sounds/" + name + ".ogg"});
    }
    for (const auto& [name, _] : music) {
        library.clips.push_back({name, "music/" + name + ".ogg"});
    }
    // The symbols are moved away here, so anything that needs them, like the count in the report,
    // has to come earlier.
    library.symbols = std::move(symbols);
    run.Write("library.xml", WriteLibrary(library));

    // Files copied as they are.
    run.Write("texts.csv", tableText);
    for (const auto& [name, file] : sounds) {
        run.Copy(file, "sounds/" + name + ".ogg");
    }
    for (const auto& [name, file] : music) {
        run.Copy(file, "music/" + name + ".ogg");
    }
    for (const auto& file : FindFiles(src / "levels", ".xml")) {
        run.Copy(file, "levels/" + file.lexically_relative(src / "levels").generic_string());
    }
    if (fs::exists(src / "settings.yaml")) {
        run.Copy(src / "settings.yaml", "settings.yaml");
    } else if (fs::remove(options.out / "settings.yaml", ec)) {
        run.report.removed.emplace_back("settings.yaml");
    }
    // The boot screen's pictures, each a picture of its own: the boot screen shows them before
    // the library is read.
    for (const auto& file : FindFiles(src / "boot", ".svg", false)) {
        std::string svg;
        if (!ReadFile(file, svg)) {
            throw std::runtime_error("cannot read " + file.string());
        }
        const Picture picture = ReadPicture(Stem(file), std::move(svg), run.Shown(file));
        // These go through neither the atlas nor the raster cache: they are drawn in each build,
        // and only the writing is skipped when the bytes are the same.
        run.Write("boot/" + Stem(file) + ".png", EncodePng(Rasterise(picture)));
    }
    // Must come after all writes and copies, since it deletes whatever in these folders has not
    // been recorded by then.
    run.Prune("boot");
    run.Prune("sounds");
    run.Prune("music");
    run.Prune("levels");
    return run.report;
}

}  // namespace content
