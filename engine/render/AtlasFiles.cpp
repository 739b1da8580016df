/*
 * Saves a sprite atlas as one sheet image plus a tab-separated text table, and builds the atlas
 * again from that pair. Saving measures every sprite, packs the rectangles, copies the pixels and
 * appends one table row for each sprite; both files are written only after every sprite has passed
 * its checks. Loading goes the other way: it decodes the sheet, checks each row against it and
 * only then makes the atlas. The row writer and the row reader must agree on field order, number
 * format and filter words, so a change to one needs the same change in the other.
 */
#include "engine/render/AtlasFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/PackedSheet.h"
#include "engine/render/PixelImage.h"

namespace engine {

namespace {

constexpr int kPadding = 2;          // transparent pixels between pictures, so that no sampler reaches a neighbour
constexpr int kShelfWidth = 2048;    // the sheet grows downwards once a row is this wide
// The name, eleven numbers and the filter word. It must match what SaveAtlasFiles appends, since
// ReadRow refuses a line with any other count.
constexpr int kFieldCount = 13;
constexpr std::string_view kHeader =
    "# sprite table: name, x, y, width, height, pivot x, pivot y, pixels per unit, border left, bottom, right, "
    "top, filter\n";

// A sprite with its size in whole pixels and the sheet corner that Pack gives it. The pointer is
// borrowed from the atlas, which must outlive the list.
struct Placed {
    const Sprite* sprite;
    int x = 0, y = 0, width = 0, height = 0;
};

std::string PngPath(const std::string& folder, std::string_view name) { return Files::JoinPath(folder, std::string(name) + ".png"); }
std::string TablePath(const std::string& folder, std::string_view name) {
    return Files::JoinPath(folder, std::string(name) + ".atlas");
}

// Shelves of pictures, tallest first, so that a row wastes little height.
int Pack(std::vector<Placed>& placed, int& sheetHeight) {
    // Only indices are sorted, so `placed` keeps the atlas's order and the table lists the sprites
    // in that order. The stable sort keeps equal heights in atlas order too, which makes the
    // layout repeatable.
    std::vector<std::size_t> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return placed[a].height > placed[b].height; });
    int widest = 0;
    for (const Placed& p : placed) widest = std::max(widest, p.width);
    // A picture wider than the usual shelf widens the shelf for the whole sheet, so each picture
    // fits on a row of its own.
    const int shelf = std::max(kShelfWidth, widest + kPadding);
    int x = 0, y = 0, rowHeight = 0, sheetWidth = 1;
    for (std::size_t i : order) {
        Placed& p = placed[i];
        // With widths 1000, 1000 and 100, the first two stand at x 0 and 1002. The third would end
        // at 2004 + 100 = 2104, past 2048, so it opens a new row two pixels below the tallest
        // picture of the first. The sheet is then 2002 wide.
        if (x > 0 && x + p.width > shelf) {
            y += rowHeight + kPadding;
            x = 0;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.width + kPadding;
        rowHeight = std::max(rowHeight, p.height);
        sheetWidth = std::max(sheetWidth, p.x + p.width);
    }
    // The last row adds no padding below it. The minimum of 1, here and for the width, keeps the
    // image from having a zero side when there are no sprites.
    sheetHeight = std::max(1, y + rowHeight);
    return sheetWidth;
}

// Copies row by row because the two images differ in width; a pixel takes four bytes. Nothing is
// checked here: the caller must have made sure that both rectangles lie inside their images, and
// the images must be different ones.
void CopyPixels(const PixelImage& from, int fromX, int fromY, PixelImage& to, int toX, int toY, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int line = 0; line < height; ++line)
        std::memcpy(&to.rgba[(static_cast<std::size_t>(toY + line) * to.width + toX) * 4],
                    &from.rgba[(static_cast<std::size_t>(fromY + line) * from.width + fromX) * 4], row);
}

// The tab goes in front of the value, so the name can start the row without one and no row ends in
// a stray separator. to_chars ignores the locale, so the decimal point is a '.' on every machine.
template <class Number>
void Put(std::string& out, Number value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest exact form
    out += '\t';
    out.append(buffer, error == std::errc() ? end : buffer);
}

template <class Number>
bool Take(std::string_view text, Number& value) {
    // The number must fill the whole field: "12px", " 12" and an empty field all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars accepts "inf" and "nan" as floats, and neither can serve as a pivot, a scale
        // or a border.
        if (!std::isfinite(value)) return false;
    }
    return error == std::errc() && end == text.data() + text.size();
}

// Empty parts are kept: "a", two tabs and "b" give three parts, so a missing field cannot shift
// the later ones. The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = line.find(separator, start);
        parts.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

struct TableRow {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    Vector2 pivot;
    float pixelsPerUnit = 0;
    SpriteBorder border;
    FilterMode filter = FilterMode::Bilinear;
};

// One line of the table, or nothing when any field is wrong.
std::optional<TableRow> ReadRow(std::string_view line) {
    const std::vector<std::string_view> f = Split(line, '\t');
    if (f.size() != kFieldCount || f[0].empty()) return std::nullopt;
    TableRow row;
    row.name = std::string(f[0]);
    if (!Take(f[1], row.x) || !Take(f[2], row.y) || !Take(f[3], row.width) || !Take(f[4], row.height) ||
        !Take(f[5], row.pivot.x) || !Take(f[6], row.pivot.y) || !Take(f[7], row.pixelsPerUnit) ||
        !Take(f[8], row.border.left) || !Take(f[9], row.border.bottom) || !Take(f[10], row.border.right) ||
        !Take(f[11], row.border.top))
        return std::nullopt;
    if (f[12] == "point") row.filter = FilterMode::Point;
    else if (f[12] != "bilinear") return std::nullopt;
    // A corner at 0 is valid, but an empty rectangle is not, and the scale must be positive
    // because sizes are divided by it.
    if (row.x < 0 || row.y < 0 || row.width <= 0 || row.height <= 0 || row.pixelsPerUnit <= 0) return std::nullopt;
    return row;
}

// Logs the reason and gives the result in one step, so that each failed check in LoadAtlasFiles
// can return it directly.
AtlasFileLoad Unreadable(const std::string& path, std::string_view why) {
    Log::Warning("Atlas '" + path + "' cannot be used: " + std::string(why));
    return {AtlasFileStatus::Unreadable, nullptr};
}

}  // namespace

bool SaveAtlasFiles(const SpriteAtlas& atlas, const std::string& folder) {
    std::vector<Placed> placed;
    for (const auto& sprite : atlas.sprites()) {
        const Rect r = sprite->rect();
        // Rectangles are held as floats; rounding to the nearest pixel, 63.6 to 64, avoids losing
        // a column to truncation.
        Placed p{sprite.get(), 0, 0, static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
        const bool nameFits = !sprite->name.empty() && sprite->name.find_first_of("\t\r\n") == std::string::npos;
        if (!nameFits || !sprite->texture() || p.width <= 0 || p.height <= 0) {
            Log::Error("Atlas '" + atlas.name() + "': the sprite '" + sprite->name + "' cannot be saved");
            return false;
        }
        placed.push_back(p);
    }
    int sheetHeight = 0;
    const int sheetWidth = Pack(placed, sheetHeight);
    PixelImage sheet(sheetWidth, sheetHeight);
    std::string table(kHeader);
    for (const Placed& p : placed) {
        const Sprite& s = *p.sprite;
        const PixelImage& pixels = s.texture()->pixels();
        const int fromX = static_cast<int>(std::lround(s.rect().x)), fromY = static_cast<int>(std::lround(s.rect().y));
        // CopyPixels trusts its arguments, so this check must come before it. The rounded values
        // are tested, as those are the ones copied.
        if (fromX < 0 || fromY < 0 || fromX + p.width > pixels.width || fromY + p.height > pixels.height) {
            Log::Error("Atlas '" + atlas.name() + "': the sprite '" + s.name + "' lies outside its texture");
            return false;
        }
        CopyPixels(pixels, fromX, fromY, sheet, p.x, p.y, p.width, p.height);
        table += s.name;
        for (int n : {p.x, p.y, p.width, p.height}) Put(table, n);
        const SpriteBorder b = s.border();
        // The order is that of the header line and of ReadRow: border left, bottom, right, top.
        for (float v : {s.pivot().x, s.pivot().y, s.pixelsPerUnit(), b.left, b.bottom, b.right, b.top}) Put(table, v);
        table += s.texture()->filterMode() == FilterMode::Point ? "\tpoint\n" : "\tbilinear\n";
    }
    // The sheet goes first, and when it fails the table is not attempted.
    if (!SavePng(sheet, PngPath(folder, atlas.name()), PngPacking::QuickToLoad) || !Files::WriteAllText(TablePath(folder, atlas.name()), table)) {
        Log::Error("Atlas '" + atlas.name() + "' could not be written to '" + folder + "'");
        return false;
    }
    return true;
}

AtlasFileLoad LoadAtlasFiles(const std::string& folder, std::string_view name) {
    const std::string png = PngPath(folder, name), tablePath = TablePath(folder, name);
    const bool hasPng = Files::Exists(png), hasTable = Files::Exists(tablePath);
    // Neither file is the ordinary case of an atlas that was never baked and gives Missing without
    // a warning. One file without the other is reported as Unreadable.
    if (!hasPng && !hasTable) return {};
    if (!hasTable) return Unreadable(png, "its sprite table is missing");
    if (!hasPng) return Unreadable(tablePath, "its sheet is missing");
    const std::optional<std::string> table = Files::ReadAllText(tablePath);
    if (!table) return Unreadable(tablePath, "the table cannot be read");
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(png);
    // The encoded bytes stay in `bytes` after decoding, because PackedSheet takes both them and
    // the decoded image.
    std::optional<PixelImage> sheet = bytes ? DecodeImage(*bytes) : std::nullopt;
    if (!sheet) return Unreadable(png, "the sheet cannot be decoded");

    // All rows are gathered before any sprite is made: one bad row refuses the whole atlas, and
    // PackedSheet needs their count.
    std::vector<TableRow> rows;
    int number = 0;
    for (std::string_view line : Split(*table, '\n')) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::optional<TableRow> row = ReadRow(line);
        if (!row) return Unreadable(tablePath, "line " + std::to_string(number) + " is not a sprite");
        if (row->x + row->width > sheet->width || row->y + row->height > sheet->height)
            return Unreadable(tablePath, "the sprite '" + row->name + "' lies outside the sheet");
        rows.push_back(std::move(*row));
    }
    if (rows.empty()) return Unreadable(tablePath, "the table lists no sprite");
    // Each picture is cut from the sheet when it is first wanted: a run holds the pictures it shows.
    const auto packed = PackedSheet::Create(png, std::move(*bytes), std::move(*sheet), static_cast<int>(rows.size()));
    auto atlas = std::make_shared<SpriteAtlas>(std::string(name));
    for (const TableRow& row : rows) {
        const RectInt area{row.x, row.y, row.width, row.height};
        // The closure holds its own copies of `packed` and `area`, since it can run long after
        // this function's locals are gone.
        auto texture = Texture::CreateDeferred(row.width, row.height, [packed, area] { return packed->Cut(area); }, row.filter);
        atlas->Add(row.name, Sprite::Create(std::move(texture), {}, row.pivot, row.pixelsPerUnit, row.border));
    }
    return {AtlasFileStatus::Loaded, std::move(atlas)};
}

}  // namespace engine
