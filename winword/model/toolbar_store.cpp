/*
 * Writes a ToolbarSet as lines of escaped fields and applies such text to a set that already has
 * toolbars. Saving passes through serialize_toolbars() and a whole-file replacement; loading reads
 * the file whole and hands it to apply_toolbars(). The line order carries meaning: a toolbar line
 * opens a toolbar, and the button and space lines after it are its items. Since loading changes
 * just what the text names, the caller fills the set with its starting toolbars first.
 */
#include "model/toolbar_store.h"

#include <charconv>
#include <optional>

#include "model/text_fields.h"
#include "model/whole_file.h"
#include "win16/kernel/files.h"

namespace winword {

namespace {

constexpr std::string_view kFirstLine = "; WINWORD toolbars 1";
// 4 MB; a larger file is read as empty text, which leaves the toolbars as they were.
constexpr long kLargestFile = 4 << 20;
constexpr int kHexDigitsPerPixel = 6;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes the low 24 bits of each pixel, highest digit first: 0x00FF8000 becomes FF8000.
std::string hex_pixels(const ButtonImage& image) {
    std::string text;
    text.reserve(image.pixels.size() * kHexDigitsPerPixel);
    for (std::uint32_t pixel : image.pixels)
        for (int shift = 20; shift >= 0; shift -= 4) text += kHexDigits[(pixel >> shift) & 0xF];
    return text;
}

// The whole field must be a number: "12x" and an empty field give none.
std::optional<int> number_of(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A picture of one of the two button sizes with all its pixels, or none.
std::optional<ButtonImage> picture_of(std::string_view width, std::string_view height, std::string_view pixels) {
    const std::optional<int> w = number_of(width), h = number_of(height);
    if (!w || !h) return std::nullopt;
    const ImageSize size{*w, *h};
    // Checked before the image is made, so a size from the file cannot ask for an arbitrary amount
    // of memory.
    if (size != kSmallButtonImage && size != kLargeButtonImage) return std::nullopt;
    ButtonImage image(size);
    // The exact length is what keeps the six-digit reads below inside the field.
    if (pixels.size() != image.pixels.size() * kHexDigitsPerPixel) return std::nullopt;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        std::uint32_t value = 0;
        const char* first = pixels.data() + i * kHexDigitsPerPixel;
        const auto [end, error] = std::from_chars(first, first + kHexDigitsPerPixel, value, 16);
        // from_chars stops without an error at the first character that is no hex digit, so
        // "12G456" is caught by where it ended.
        if (error != std::errc() || end != first + kHexDigitsPerPixel) return std::nullopt;
        image.pixels[i] = value;
    }
    return image;
}

// Three fields make a plain button and six one with a picture, counting the word "button" itself.
// A bad picture costs just the picture: the button is kept and has no image. A box ignores the
// picture fields.
std::optional<ToolbarItem> button_of(const std::vector<std::string>& fields) {
    if (fields.size() != 3 && fields.size() != 6) return std::nullopt;
    const std::optional<int> category = number_of(fields[1]);
    const std::optional<ButtonCategory> kind = category ? button_category(static_cast<short>(*category)) : std::nullopt;
    const std::string& command = fields[2];
    if (!kind || command.empty() || command.size() > kLongestCommandName) return std::nullopt;
    ToolbarItem item = ToolbarItem::of(*kind, command);
    if (fields.size() == 6 && item.kind == ItemKind::Button) item.image = picture_of(fields[3], fields[4], fields[5]);
    return item;
}

// The whole toolbar is replaced, items and visibility included; nothing is merged with the old
// one. The name is matched without regard to case.
void take_toolbar(ToolbarSet& toolbars, Toolbar toolbar) {
    if (Toolbar* same = toolbars.find(toolbar.name)) *same = std::move(toolbar);
    else toolbars.toolbars().push_back(std::move(toolbar));
}

}  // namespace

std::string serialize_toolbars(const ToolbarSet& toolbars) {
    std::string text = std::string(kFirstLine) + "\r\n";
    text += field_line({"buttons", toolbars.large_buttons() ? "large" : "small"});
    for (const Toolbar& toolbar : toolbars.toolbars()) {
        text += field_line({"toolbar", toolbar.name, toolbar.visible ? "shown" : "hidden"});
        for (const ToolbarItem& item : toolbar.items) {
            if (item.kind == ItemKind::Space) {
                text += field_line({"space"});
                continue;
            }
            // Written as the number of the enumerator, so renumbering ButtonCategory would change
            // the meaning of files already saved.
            const std::string category = std::to_string(static_cast<short>(item.category));
            if (!item.image) {
                text += field_line({"button", category, item.command});
                continue;
            }
            text += field_line({"button", category, item.command, std::to_string(item.image->size.width),
                                std::to_string(item.image->size.height), hex_pixels(*item.image)});
        }
    }
    return text;
}

// Text without the exact first line changes nothing, and neither does empty text, which is what a
// missing file gives. Toolbars the text does not name stay as they are.
void apply_toolbars(ToolbarSet& toolbars, std::string_view text) {
    const std::vector<std::string_view> lines = text_lines(text);
    if (lines.empty() || lines.front() != kFirstLine) return;
    // The toolbar whose items are being gathered. It enters the set when the next toolbar line
    // comes or the text ends, and until the first one there is nothing for button and space lines
    // to join.
    std::optional<Toolbar> reading;
    for (std::string_view line : lines) {
        const std::vector<std::string> fields = split_fields(line);
        const std::string& kind = fields[0];
        if (kind == "buttons" && fields.size() == 2 && (fields[1] == "small" || fields[1] == "large")) {
            toolbars.set_large_buttons(fields[1] == "large");
        } else if (kind == "toolbar" && fields.size() == 3 && !fields[1].empty() &&
                   fields[1].size() <= kLongestToolbarName && (fields[2] == "shown" || fields[2] == "hidden")) {
            if (reading) take_toolbar(toolbars, std::move(*reading));
            reading = Toolbar{fields[1], {}, fields[2] == "shown"};
        } else if (reading && kind == "space" && fields.size() == 1) {
            reading->items.push_back(ToolbarItem::space());
        } else if (reading && kind == "button") {
            if (std::optional<ToolbarItem> item = button_of(fields)) reading->items.push_back(std::move(*item));
        }
    }
    // The last toolbar has no toolbar line after it to hand it over.
    if (reading) take_toolbar(toolbars, std::move(*reading));
}

std::string toolbar_file() {
    char directory[OFS_MAXPATHNAME] = "";
    const UINT length = GetWindowsDirectory(directory, sizeof directory);
    // GetWindowsDirectory returns 0 on failure and the size it needs when the buffer is too small;
    // both lead to the fixed path.
    if (length == 0 || length >= sizeof directory) return "C:\\WINDOWS\\WINWORD6.TBR";
    return std::string(directory) + "\\WINWORD6.TBR";
}

void load_toolbars(ToolbarSet& toolbars, const std::string& file) {
    apply_toolbars(toolbars, read_whole_file(file.c_str(), kLargestFile));
}

// Rewritten whole, as the settings files are, so that an interrupted save
// leaves the toolbars of the last one.
bool save_toolbars(const ToolbarSet& toolbars, const std::string& file) {
    const std::string text = serialize_toolbars(toolbars);
    return plat::dos::replace_file(file.c_str(), text.data(), static_cast<DWORD>(text.size())) == 0;
}

}  // namespace winword
