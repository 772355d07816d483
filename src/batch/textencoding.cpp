#include "batch/textencoding.h"

#include "age/words.h"
#include "batch/csvtext.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

#include <cstring>
#include <optional>

namespace batch {

namespace {

#ifdef _WIN32

std::optional<std::string> wideToUtf8(const wchar_t *wide, int length)
{
    if (length == 0)
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), size, nullptr, nullptr);
    return text;
}

std::optional<std::string> convert(std::string_view bytes, TextEncoding from, bool bigEndian)
{
    if (from == TextEncoding::Utf16) {
        std::wstring wide(bytes.size() / 2, L'\0');
        for (std::size_t i = 0; i < wide.size(); ++i) {
            const auto a = static_cast<unsigned char>(bytes[2 * i]);
            const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
            wide[i] = static_cast<wchar_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
        }
        return wideToUtf8(wide.data(), static_cast<int>(wide.size()));
    }
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(1252, 0, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return bytes.empty() ? std::optional<std::string>(std::string()) : std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(1252, 0, bytes.data(), length, wide.data(), size);
    return wideToUtf8(wide.data(), size);
}

#else

std::optional<std::string> convert(std::string_view bytes, TextEncoding from, bool bigEndian)
{
    const char *name = from == TextEncoding::Utf16 ? (bigEndian ? "UTF-16BE" : "UTF-16LE") : "WINDOWS-1252";
    iconv_t converter = iconv_open("UTF-8", name);
    if (converter == iconv_t(-1))
        return std::nullopt;
    std::string out(bytes.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t done = 0;
    bool ok = true;
    while (inLeft > 0) {
        char *to = out.data() + done;
        std::size_t outLeft = out.size() - done;
        const std::size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
        done = out.size() - outLeft;
        if (result != std::size_t(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else if (errno == EILSEQ && from == TextEncoding::Windows1252) {
            // The five bytes Windows-1252 leaves undefined are the C1
            // controls of the same number, as browsers read them.
            const auto byte = static_cast<unsigned char>(*in);
            if (out.size() - done < 2)
                out.resize(out.size() * 2);
            out[done++] = char(0xc0 | (byte >> 6));
            out[done++] = char(0x80 | (byte & 0x3f));
            ++in;
            --inLeft;
        } else {
            ok = false;
            break;
        }
    }
    iconv_close(converter);
    if (!ok)
        return std::nullopt;
    out.resize(done);
    return out;
}

#endif

} // namespace

DecodedText decodeText(std::string bytes)
{
    DecodedText decoded;
    const std::string_view view(bytes);
    const bool littleMark = view.starts_with("\xff\xfe");
    const bool bigMark = view.starts_with("\xfe\xff");
    if (littleMark || bigMark) {
        if (std::optional<std::string> text = convert(view.substr(2), TextEncoding::Utf16, bigMark)) {
            decoded.text = std::string(kByteOrderMark) + *text;
            decoded.encoding = TextEncoding::Utf16;
            return decoded;
        }
        decoded.failed = true;
    } else if (textProblem(view) == TextProblem::NotUtf8 && view.find('\0') == std::string_view::npos) {
        if (std::optional<std::string> text = convert(view, TextEncoding::Windows1252, false)) {
            decoded.text = std::string(kByteOrderMark) + *text;
            decoded.encoding = TextEncoding::Windows1252;
            return decoded;
        }
        decoded.failed = true;
    }
    decoded.text = std::move(bytes);
    return decoded;
}

const char *encodingNotice(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return nullptr;
    case TextEncoding::Utf16:
        return TEMPELLO_TEXT("ClassList", "The list is UTF-16 text (\"Unicode text\"); it is read as such.");
    case TextEncoding::Windows1252:
        return TEMPELLO_TEXT("ClassList", "The list is not UTF-8 text; it is read as Windows-1252, as Excel's "
                                          "\"CSV\" writes it.");
    }
    return nullptr;
}

} // namespace batch
