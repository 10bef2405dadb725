#include "shell/text_table.h"

#include <initializer_list>

namespace shell {
namespace {

struct Wording {
    const char* english;
    const char* chinese;
};

struct Entry {
    Text index;
    Wording wording;
};

struct Run {
    Text first;
    std::initializer_list<Wording> items;
};

constexpr Wording separator{"-", "-"};

constexpr Entry entries[] = {
    {Text::saveBeforeClosing, {"The picture has changed.\n\nDo you want to save the changes?", "图像已更改，您要在退出前保存图象吗？"}},
    {Text::saveBeforeOpening, {"The picture has changed.\n\nDo you want to save the changes?", "您要保存编辑中的图片吗？"}},
    {Text::pixelSize, {"Pixel: ", "像素: "}},
    {Text::allPictureFiles, {"All picture files", "所有图片文件"}},
    {Text::guideFileName, {"The picture filename:", "图片文件名："}},
    {Text::guideFinish, {"&Finish!", "完成(&F)"}},
    {Text::guideCancel, {"&Cancel", "取消(&C)"}},
    {Text::guideSkipNextTime, {"Don't show the guide next time", "下次不再显示向导"}},
    {Text::fileMenu, {"&File", "文件(&F)"}},
    {Text::editMenu, {"&Edit", "编辑(&E)"}},
    {Text::pictureMenu, {"&Picture", "图片(&P)"}},
    {Text::colorMenu, {"&Color", "颜色(&C)"}},
    {Text::filtersMenu, {"&General Filters", "一般滤镜(&G)"}},
    {Text::specialFiltersMenu, {"&Special Filters", "特殊滤镜(&S)"}},
    {Text::effectsMenu, {"&Effects", "修饰(&X)"}},
    {Text::mixingMenu, {"&Mixing", "填充(&M)"}},
    {Text::deformationMenu, {"&Deformation", "变形(&D)"}},
    {Text::edgesMenu, {"&Edges", "边缘(&B)"}},
    {Text::textMenu, {"&Text", "文字(&T)"}},
    {Text::helpMenu, {"&Help", "帮助(&H)"}},
    {Text::undo, {"Undo", "撤消"}},
    {Text::greyScale, {"Grey-scale", "灰度"}},
    {Text::textItems, {"Add text", "填加文字"}},
    {Text::helpDocuments, {"Help Documents...", "帮助文档..."}},
    {Text::about, {"About...", "关于..."}},
    {Text::magnifierTitle, {"Magnifier", "放大辅助"}},
    {Text::historyTitle, {"History", "历史操作"}},
    {Text::pictureInfoTitle, {"Pic. Info.", "图片信息"}},
    {Text::selectionTitle, {"Selection", "选择区域"}},
    {Text::operationTitle, {"Operation", "常用操作"}},
    {Text::originalName, {"  Original name: ", "  文件名: "}},
    {Text::pictureWidth, {"  Picture width: ", "  图象宽度: "}},
    {Text::pictureHeight, {"  Picture height: ", "  图象高度: "}},
    {Text::tooLarge, {"The picture is too large, software may have no response.", "您所编辑的图片尺寸太大，编辑时可能程序会无响应"}},
    {Text::selectionReadout, {"Selection:", "选择区域："}},
    {Text::readingColors, {"Reading colors...", "正在读取颜色..."}},
    {Text::done, {"Done", "完成"}},
    {Text::adjustingImage, {"Adjusting image...", "正在应用于图象..."}},
    {Text::editorTitle, {"Vistrelle", "Vistrelle"}},
    {Text::colorTitle, {"Color", "颜色"}},
    {Text::deformationTitle, {"Deformation", "变形"}},
    {Text::effectsTitle, {"Effects", "修饰"}},
    {Text::noGuidePicture, {"Sorry, you didn't choose the picture on the guide just now!", "对不起，您刚才没有在向导中选择图片！"}},
    {Text::printsAtDefaultSize, {"It will print in the default printer and the default size.", "将使用默认打印机，按默认大小打印。"}},
    {Text::printInLandscape, {"Print in Landscape-orientation?", "是否横向打印？"}},
    {Text::printingCancelled, {"You have cancelled printing", "您已取消打印"}},
    {Text::filtersTitle, {"Filters", "滤镜"}},
    {Text::mixColorTitle, {"Mixing", "填充颜色"}},
    {Text::mixPictureTitle, {"Mixing", "填充图片"}},
    {Text::noSelection, {"No selection present", "没有发现选择区域"}},
    {Text::noResponse, {"This picture have no response", "此图片没有响应"}},
    {Text::loading, {"Loading, Please wait....", "正在载入，请稍候...."}},
    {Text::openGuidedPicture, {"Open Guided-Picture", "打开向导中的图片"}},
    {Text::openPicture, {"Open a Picture", "打开图片"}},
    {Text::echoTitle, {"Echo", "层层递进"}},
    {Text::echoSettings, {"Settings", "设置"}},
    {Text::echoDefault, {"Default", "默认"}},
    {Text::echoNumber, {"Number", "数量"}},
    {Text::echoReduced, {"Reduced", "递减"}},
    {Text::echoHorizontalCenter, {"Horizontal center", "偏移中心-水平"}},
    {Text::echoVerticalCenter, {"Vertical center", "偏移中心-垂直"}},
    {Text::echoPreview, {"Show me", "生成预览"}},
    {Text::apply, {"Apply!", "确定"}},
    {Text::cancel, {"Cancel", "撤消"}},
    {Text::echoPhasingOff, {"Phasing off", "偏移中心"}},
    {Text::textPrompt, {"Input the text here!", "请在这里输入文字"}},
    {Text::textTitle, {"Add text", "填加文字"}},
    {Text::textFont, {"Font", "字体设置"}},
    {Text::textSize, {"Size", "大小"}},
    {Text::textDropShadow, {"Drop shadow", "文字阴影"}},
    {Text::textColor, {"Textcolor", "文字颜色"}},
    {Text::textShadowColor, {"Shadowcolor", "阴影颜色"}},
    {Text::textShadowStyle, {"Shadow Style", "阴影设置"}},
    {Text::textX, {"X", "坐标X"}},
    {Text::textY, {"Y", "坐标Y"}},
    {Text::textPosition, {"Position", "位置"}},
    {Text::alphaBlend, {"Alpha blend", "透明度"}},
    {Text::mixFitToScreen, {"Mix fit to screen", "拉伸至全屏"}},
    {Text::mixAsIs, {"Mix [as is]", "按原大小居中"}},
    {Text::mixWithPicture, {"Mix with picture", "居中填充图片"}},
    {Text::mixApply, {"Apply !", "确定"}},
    {Text::mixCancel, {"Cancel", "取消"}},
    {Text::preview, {"Show me", "生成预览"}},
    {Text::wait, {"Wait...", "请稍候..."}},
    {Text::guideBrowse, {"&Browse", "浏览(&R)..."}},
    {Text::webSite, {"Quellmoor &Website", "官方网站"}},
    {Text::exitEditor, {"Exit Vistrelle right now?", "您现在要关闭 Vistrelle 吗？"}},
    {Text::introduction, {"        .: The Software Introduction :.\n\n" "The well-known professional picture editor is hard to operate. " "It is also heavy on system resources. " "Vistrelle adorns your pictures more easily and quickly.\n\n" "Press the button on the left to start!", "软件简介：\n\n" "    著名的专业图片编辑软件操作复杂，而且占用大量系统资源。" "Vistrelle 让您更简单、更快捷地修饰图片。\n\n\n" "         开始编辑图片，请点左侧的按钮"}},
    {Text::suiteTitle, {"Lumquist", "Lumquist Miravel"}},
};

const Run runs[] = {
    {Text::fileItems, {{"Open...", "打开..."}, {"Save As...", "另存为..."}, {"E", "E"}, separator, {"Print Picture...", "打印图片..."}, {"Start Guide...", "启动向导..."}, separator, {"Select Language", "Select Language"}, {"Exit...", "退出..."}}},
    {Text::languageItems, {{"English", "English"}, {"简体中文", "简体中文"}}},
    {Text::selectionItems, {{"Adjust Selection", "调整选择区域"}, {"No Selection (Right Click)", "取消选择 (单击右键)"}, {"Select All", "全选"}}},
    {Text::pictureItems, {{"Flip picture X", "水平翻转"}, {"Flip picture Y", "垂直翻转"}, separator, {"Mirror X", "水平镜像"}, {"Mirror X reversed", "反向水平镜像"}, {"Mirror Y", "垂直镜像"}, {"Mirror Y reversed", "反向垂直镜像"}}},
    {Text::colorItems, {{"Adjust Color...", "调整色阶..."}, separator, {"Kill component", "去除颜色"}, separator, {"Swap component", "交换颜色"}, separator, {"Brighten picture...", "亮度..."}, {"Contrast...", "对比度..."}, separator, {"Photonegative", "底片"}, separator, {"Invert component", "反转颜色"}, separator, {"Greyscale", "灰度"}}},
    {Text::killItems, {{"Kill red component", "去除红色"}, {"Kill green component", "去除绿色"}, {"Kill blue component", "去除蓝色"}}},
    {Text::invertItems, {{"Invert red", "反转红色"}, {"Invert green", "反转绿色"}, {"Invert blue", "反转蓝色"}}},
    {Text::filterItems, {{"Emboss", "浮雕"}, {"Emboss special", "特殊浮雕"}, separator, {"Engrave", "雕刻"}, separator, {"Neon", "霓虹"}, separator, {"Blur picture", "模糊"}, {"Blur picture more", "模糊 (多)"}, separator, {"Sharpen picture", "锐化"}, separator, {"Diffuse picture...", "添加杂色..."}, separator, {"Erode picture...", "腐蚀..."}, {"Blow picture...", "煞风..."}, {"Add fog...", "添加雾道..."}, {"Add noise", "添加噪音"}, separator, {"Freeze picture", "冰冻"}, {"Freeze picture more", "冰冻 (多)"}, separator, {"Black and white", "黑白"}, separator, {"Soft Colors", "软型染色"}, separator, {"Hard Colors", "硬型染色"}}},
    {Text::embossSpecialItems, {{"Hold red", "保留红色"}, {"Hold green", "保留绿色"}, {"Hold blue", "保留蓝色"}}},
    {Text::blackAndWhiteItems, {{"B and W filter 1", "黑白滤镜 1"}, {"B and W filter 2", "黑白滤镜 2"}, {"B and W filter 3", "黑白滤镜 3"}}},
    {Text::softItems, {{"Soft red", "红色"}, {"Soft green", "绿色"}, {"Soft orange", "橙色"}, {"Soft yellow", "黄色"}, {"Soft purple", "紫色"}}},
    {Text::hardItems, {{"Hard red", "红色"}, {"Hard green", "绿色"}, {"Hard blue", "蓝色"}, {"Hard yellow", "黄色"}}},
    {Text::specialFilterItems, {{"Brown", "灰色"}, {"Dark Brown", "茶色"}, {"Liquid", "水底"}, {"Yellow", "黄色"}, {"Charcoal", "木炭"}, {"Dark moon", "夜色"}, {"Total eclipse", "日全食"}, {"Purple rain", "紫雨"}, {"Spooky", "幽灵"}, {"Unreal", "虚幻"}, {"Flame", "火焰"}, {"Aquarel", "水彩"}, {"Spotted", "斑点化"}, {"Retro", "暴光过度"}, {"Wet paper", "纸质杂色"}}},
    {Text::effectItems, {{"Horizontal blinds...", "侧光水平百叶窗..."}, {"Vertical blinds...", "侧光垂直百叶窗..."}, {"Bumped hor. blinds", "平光水平百叶窗..."}, {"Bumped vert. blinds", "平光垂直百叶窗..."}, separator, {"Horizontal lines", "水平线"}, {"Vertical lines", "垂直线"}, {"Squares", "正方形网状线"}, {"Boxes", "方形层层深入线"}, {"Circles", "圆形层层深入线"}, {"Diagonal right lines", "右斜线"}, {"Diagonal left lines", "左斜线"}, {"Crossed lines", "交叉斜线"}, {"Horizontal wave lines", "水平波浪线"}, {"Vertical wave lines", "垂直波浪线"}, {"Horiz. abs. wave lines", "向上水平波浪折线"}, {"Vertic. abs. wave lines", "向左垂直波浪折线"}, {"Hor. abs. wave lines rev.", "向下水平波浪折线"}, {"Vert. abs. wave lines rev.", "向右垂直波浪折线"}, separator, {"Add border", "添加边框"}}},
    {Text::borderItems, {{"Solid border", "单色边框"}, {"Solid border reduced", "扩边单色边框"}, {"Gradient border 1", "渐变边框 1"}, {"Grad. border 1 reduced", "扩边渐变边框 1"}, {"Gradient border 2", "渐变边框 2"}, {"Grad. border 2 reduced", "扩边渐变边框 2"}, separator, {"Solid circular border", "圆形单色边框"}, {"Gradient circ. border 1", "圆形渐变边框 1"}, {"Gradient circ. border 2", "圆形渐变边框 2"}}},
    {Text::mixItems, {{"Mix with solid color", "单色填充"}, {"Mix with gradient 1", "渐变填充 1"}, {"Mix with gradient 2", "渐变填充 2"}, {"Mix with box gradient 1", "方形填充 1"}, {"Mix with box gradient 2", "方形填充 2"}, {"Mix with circular gradient 1", "圆形填充 1"}, {"Mix with circular gradient 2", "圆形填充 2"}, separator, {"Mix with picture", "居中填充图片"}, {"Mix with pattern", "平铺填充图片"}}},
    {Text::deformationItems, {{"Echo picture", "层层递进"}, separator, {"Mozaic", "马赛克"}, {"Blurred mozaic", "圆形马赛克"}, separator, {"Wave X", "水平波浪"}, {"Abs. Wave X", "完全水平波浪"}, {"Wave Y", "垂直波浪"}, {"Abs. Wave Y", "完全垂直波浪"}, separator, {"Tile picture", "分割图片"}}},
    {Text::edgeItems, {{"Increase edges", "边缘渐变"}, {"Increase edges more", "边缘渐变 (多)"}, {"Partly increase edge", "部分边缘渐变"}}},
    {Text::partEdgeItems, {{"Left 1", "左 1"}, {"Left 2", "左 2"}, {"Left 3", "左 3"}, separator, {"Right 1", "右 1"}, {"Right 2", "右 2"}, {"Right 3", "右 3"}, separator, {"Top 1", "上 1"}, {"Top 2", "上 2"}, {"Top 3", "上 3"}, separator, {"Bottom 1", "下 1"}, {"Bottom 2", "下 2"}, {"Bottom 3", "下 3"}, separator, {"Left Right 1", "左右 1"}, {"Left Right 2", "左右 2"}, separator, {"Top Bottom 1", "上下 1"}, {"Top Bottom 2", "上下 2"}}},
    {Text::operationItems, {{"Adjust the color of the picture", "调整图片的颜色"}, {"Add Blinds, Lines or Squares", "添加百叶窗、线条或方格"}, {"Add Mozaic or Wave", "添加马赛克或波浪"}, {"Add Text...", "填加文字..."}, {"Flip or Mirror", "翻转或镜像"}, {"The General Filters", "一般滤镜"}}},
    {Text::textAlignItems, {{"Left align", "居左"}, {"Center", "居中"}, {"Right align", "居右"}}},
};

} // namespace

void TextTable::FillLangText(Language language)
{
    if (language == Language::unchosen)
        return;
    const auto set = [&](Text index, const Wording& wording) {
        (*this)[index] = language == Language::lgc ? wording.chinese : wording.english;
    };

    for (const Entry& entry : entries)
        set(entry.index, entry.wording);
    for (const Run& run : runs) {
        for (int item = 0; const Wording& wording : run.items)
            set(run.first + item++, wording);
    }
}

} // namespace shell
