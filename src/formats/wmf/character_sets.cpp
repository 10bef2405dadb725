// Maps a font's character set to a code page, and the Symbol font's letters to Greek.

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

// What the Symbol font shows for the bytes from '@' to '~', and from 0xA1 to 0xFE.
constexpr QStringView lowSymbols = u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
constexpr QStringView highSymbols = u"ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"
                                    u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭";
static_assert(lowSymbols.size() == '~' - '@' + 1 && highSymbols.size() == 0xFE - 0xA1 + 1);

bool isSymbolFont(const Font& font)
{
    return font.face.family().compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

QChar symbol(uchar byte)
{
    if (byte >= '@' && byte <= '~')
        return lowSymbols[byte - '@'];
    if (byte >= 0xA1 && byte <= 0xFE)
        return highSymbols[byte - 0xA1];
    return QChar(byte);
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
