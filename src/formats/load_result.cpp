// The wording of the reasons why a picture cannot be read.

#include "formats/load_result.h"

namespace formats {

Reason describe(LoadError error)
{
    switch (error) {
    case LoadError::none:
        break;
    case LoadError::missing:
        return {"The file does not exist.", "文件不存在。"};
    case LoadError::unreadable:
        return {"The file cannot be read.", "无法读取该文件。"};
    case LoadError::unknownFormat:
        return {"The file is not a BMP, JPEG, GIF, WMF, ICO or CUR picture that can be opened.",
                "该文件不是可以打开的 BMP、JPEG、GIF、WMF、ICO 或 CUR 图片。"};
    case LoadError::unsupportedKind:
        return {"This kind of picture cannot be read, such as a 12-bit, lossless or hierarchical JPEG.",
                "无法读取这种图片，例如 12 位、无损或分层编码的 JPEG 图片。"};
    case LoadError::damaged:
        return {"The file is damaged or incomplete.", "文件已损坏或不完整。"};
    case LoadError::tooLarge:
        return {"The picture is too large. The limit is 32767 pixels a side and 256 megapixels.",
                "图片太大。每边不能超过 32767 像素，总计不能超过 2.56 亿像素。"};
    case LoadError::tooLong:
        return {"The file is too large. The limit is 1280 MB.", "文件太大。文件不能超过 1280 MB。"};
    case LoadError::tooComplex:
        return {"The drawing is too complex to draw.", "该图形过于复杂，无法绘制。"};
    case LoadError::outOfMemory:
        return {"There is not enough memory for the picture.", "内存不足，无法载入该图片。"};
    case LoadError::outOfTime:
        return {"Reading the picture took too long, and it was stopped.", "读取该图片用时过长，已被停止。"};
    }
    return {"", ""};
}

} // namespace formats
