// Maps a font's character set to a code page, and the Symbol font's bytes to the signs that it shows.

#include "formats/wmf/character_sets.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace formats::wmf {
namespace {

struct CodePage {
    quint8 characterSet;
    const char* name;
};

constexpr std::array codePages{
    CodePage{0, "windows-1252"},   CodePage{128, "Shift_JIS"},    CodePage{129, "windows-949"},
    CodePage{134, "GBK"},          CodePage{136, "Big5"},         CodePage{161, "windows-1253"},
    CodePage{162, "windows-1254"}, CodePage{163, "windows-1258"}, CodePage{177, "windows-1255"},
    CodePage{178, "windows-1256"}, CodePage{186, "windows-1257"}, CodePage{204, "windows-1251"},
    CodePage{222, "windows-874"},  CodePage{238, "windows-1250"},
};

/// What the Symbol font shows, by rows of sixteen bytes from 0x20: Unicode's mapping of the Symbol set, with
/// visible forms for the few pieces that it puts in the private-use area (the radical's extension at 0x60)
/// and the mathematical angle brackets (0xE1, 0xF1) for their older, deprecated code points. 0xF0 is blank;
/// the bytes from 0x7F to 0x9F and 0xFF have no sign, and stand for controls, which are not drawn.
constexpr std::array<QStringView, 14> symbolRows{
    u" !∀#∃%&∋()∗+,−./",
    u"0123456789:;<=>?",
    u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟ",
    u"ΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_",
    u"‾αβχδεφγηιϕκλμνο",
    u"πθρστυϖωξψζ{|}∼\x7F",
    u"",
    u"",
    u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓",
    u"°±″≥×∝∂•÷≠≡≈…⏐⎯↵",
    u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉",
    u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓",
    u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪",
    u" ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭\x7F",
};
constexpr int symbolRowLength = 16;
static_assert(std::ranges::all_of(symbolRows, [](QStringView row) {
    return row.isEmpty() || row.size() == symbolRowLength;
}));

bool isSymbolFont(const Font& font)
{
    return font.face.family().compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

QChar symbol(uchar byte)
{
    constexpr int first = 0x20;
    if (byte < first)
        return QChar(byte);
    const QStringView row = symbolRows[std::size_t((byte - first) / symbolRowLength)];
    return row.isEmpty() ? QChar(byte) : row[(byte - first) % symbolRowLength];
}

QStringDecoder decoderFor(const Font& font)
{
    const auto* page = std::ranges::find(codePages, font.characterSet, &CodePage::characterSet);
    QStringDecoder decoder(page == codePages.end() ? codePages.front().name : page->name);
    return decoder.isValid() ? std::move(decoder) : QStringDecoder(QStringDecoder::Latin1);
}

} // namespace

QStringList decodeBytes(QByteArrayView bytes, const Font& font)
{
    const bool symbols = isSymbolFont(font);
    QStringDecoder decoder = decoderFor(font);
    QStringList characters;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QString text = symbols ? QString(symbol(bytes[i])) : QString(decoder(bytes.sliced(i, 1)));
        characters.append(text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; }));
    }
    return characters;
}

QFont unicodeFace(const Font& font)
{
    QFont face = font.face;
    if (isSymbolFont(font))
        face.setFamilies({QStringLiteral("serif")});
    return face;
}

} // namespace formats::wmf
