// Face names of the forms to installed families (fonts-ipafont, DejaVu).
#include "ui/qt/font_map.h"

#include <string_view>

namespace zuv::ui::qt {

namespace {

struct FaceMapping {
    std::string_view face;
    const char* family;
};

// "@" names the vertical variant of a face; the glyphs are the same.
constexpr FaceMapping kFaces[] = {
    {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"System", "DejaVu Sans"},     {"MS Sans Serif", "DejaVu Sans"},
};

}  // namespace

QStringList font_families(const std::string& face)
{
    std::string_view name = face;
    if (name.starts_with('@'))
        name.remove_prefix(1);
    QStringList families;
    for (const FaceMapping& m : kFaces)
        if (m.face == name)
            families << QString::fromUtf8(m.family);
    if (families.isEmpty() && !name.empty())
        families << QString::fromUtf8(name.data(), qsizetype(name.size()));
    families << QStringLiteral("IPAGothic") << QStringLiteral("Droid Sans Fallback");
    return families;
}

QFont qt_font(const Font& font)
{
    QFont f;
    f.setFamilies(font_families(font.face));
    f.setPointSizeF(font.size > 0 ? font.size : 9.75);
    f.setBold(font.bold);
    return f;
}

}  // namespace zuv::ui::qt
