#include "exif/Tagpeek.h"

// Exiv2 0.27 still hands out std::auto_ptr; its deprecation is not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::u16string toUtf16Text(const char16_t *text)
{
    std::u16string result;
    if (text)
        result = text;
    return result;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// File names are 8-bit on Linux and Qt encodes them as UTF-8; a lone
// surrogate becomes U+FFFD as it would there.
std::string utf16ToUtf8(const std::u16string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            const char32_t full = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            appendUtf8(out, full);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

void appendUtf16(std::u16string &out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Bytes 80..9F of Windows-1252; the rest of the code page equals Latin-1, and
// the five bytes it leaves undefined keep their own number. The common
// library has the same table, but it links this library, not the reverse.
// clang-format off
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

char16_t windows1252Char(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kWindows1252High[byte - 0x80] : char16_t(byte);
}

// The texts of an EXIF block are meant to be ASCII, yet cameras write their
// own code page as often as UTF-8: every valid UTF-8 sequence gives its
// character, every other byte its Windows-1252 character.
std::u16string utf8ToUtf16(const std::string &text)
{
    std::u16string out;
    out.reserve(text.size());
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, minimum = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (valid) {
            appendUtf16(out, c);
            i += length;
        } else {
            out += windows1252Char(p[i]);
            ++i;
        }
    }
    return out;
}

std::string lowerAscii(const std::u16string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c >= u'A' && c <= u'Z')
            out += static_cast<char>(c - u'A' + 'a');
        else if (c < 0x80)
            out += static_cast<char>(c);
        else
            out += '\x7F'; // matches no field name
    }
    return out;
}

std::string trimTrailing(std::string text)
{
    const auto end = text.find_last_not_of(std::string(" \0", 2));
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The text of a key up to its first NUL; empty when the key is missing.
std::string textOf(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() == 0)
        return {};
    std::string text = it->toString();
    const auto nul = text.find('\0');
    if (nul != std::string::npos)
        text.erase(nul);
    return text;
}

long positiveNumberOf(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() == 0)
        return 0;
    const long value = it->toLong();
    return value > 0 ? value : 0;
}

std::string captureTime(const Exiv2::ExifData &exif)
{
    // Some cameras keep the original time in the picture's first directory
    // instead of the EXIF directory.
    for (const char *key : {"Exif.Photo.DateTimeOriginal", "Exif.Image.DateTimeOriginal",
             "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
        std::string text = textOf(exif, key);
        if (!trimTrailing(text).empty())
            return text;
    }
    return {};
}

std::string dimension(const Exiv2::Image &image, const char *key, int pictureSize)
{
    const long fromExif = positiveNumberOf(image.exifData(), key);
    return std::to_string(fromExif > 0 ? fromExif : std::max(pictureSize, 0));
}

std::string answerFor(const Exiv2::Image &image, const std::string &field)
{
    const Exiv2::ExifData &exif = image.exifData();
    if (field == "datetime")
        return captureTime(exif);
    if (field == "width")
        return dimension(image, "Exif.Photo.PixelXDimension", image.pixelWidth());
    if (field == "height")
        return dimension(image, "Exif.Photo.PixelYDimension", image.pixelHeight());
    if (field == "cameramodel")
        return trimTrailing(textOf(exif, "Exif.Image.Model"));
    if (field == "cameramake")
        return trimTrailing(textOf(exif, "Exif.Image.Make"));
    return {};
}

void prepareExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Hostile files must not make the library talk.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::LogMsg::setHandler(nullptr);
        // Lazy XMP set-up is not thread-safe; do it once here.
        Exiv2::XmpParser::initialize();
    });
}

// No value when the file is missing or has no readable EXIF block.
std::optional<std::string> readField(const std::string &path, const std::string &field)
{
    // Only regular files: a FIFO or device would block or never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;

    prepareExiv2();
    // A FileIo of our own, so that a name that looks like a URL is never
    // fetched from the network.
    Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(path));
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(io).release());
    if (!image)
        return std::nullopt;
    image->readMetadata();
    if (image->exifData().empty())
        return std::nullopt;
    return answerFor(*image, field);
}

char16_t *copyToMalloc(const std::u16string &text)
{
    auto *out = static_cast<char16_t *>(std::malloc((text.size() + 1) * sizeof(char16_t)));
    if (!out)
        return nullptr;
    std::memcpy(out, text.data(), text.size() * sizeof(char16_t));
    out[text.size()] = u'\0';
    return out;
}

} // namespace

extern "C" void EXIFData(const char16_t *FileName, const char16_t *Field, char16_t **Value)
{
    if (!FileName || !Value)
        return;
    try {
        const std::optional<std::string> answer
            = readField(utf16ToUtf8(toUtf16Text(FileName)), lowerAscii(toUtf16Text(Field)));
        if (!answer)
            return;
        char16_t *text = copyToMalloc(utf8ToUtf16(*answer));
        if (!text)
            return;
        std::free(*Value);
        *Value = text;
    } catch (...) {
        // Damaged files, Exiv2's errors and exhausted memory all mean: no answer.
    }
}
