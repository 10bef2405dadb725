// The Chinese caption of each control and menu item, by name.

#include "icon_editor/window/chinese_captions.h"

#include <QVariant>
#include <QWidget>

namespace icon_editor {
namespace {

struct Caption {
    const char* name;
    const char* text;
};

constexpr Caption captions[] = {
    {"keyNew", "新建"},
    {"keyOpen", "打开"},
    {"keySave", "保存"},
    {"keyUndo", "撤消"},
    {"keyRedo", "重复"},
    {"keyCut", "剪切"},
    {"keyCopy", "复制"},
    {"keyPaste", "粘贴"},
    {"keyDel", "删除"},
    {"keyCS", "无筐选"},
    {"keyPlugin", "插件"},
    {"keyOpen1", "打开一个图标文件(.ico.cur.bmp.gif.jpg.wmf)"},
    {"keyOpen2", "加载任何一个文件的图标"},
    {"Label2", "图标预览"},
    {"Label6", "←点此查看16X16小图标"},
    {"Label5", "    此颜色       在保存后的图标中将成为透明色RGB(197,197,197)"},
    {"Label1", "当前画笔的颜色"},
    {"Label4(2)", "更换画笔颜色，请点击下面"},
    {"Label4(0)", "16种一般颜色"},
    {"Label4(1)", "一些基本颜色"},
    {"cmdPicker", "从图中获取颜色"},
    {"Label3", "编辑区域 展开图"},
    {"Label8", "(点击更换)"},
    {"mnuFile", "文件(&F)"},
    {"mnuNew", "新建(&N)"},
    {"mnuOpen", "打开(&O)"},
    {"mnuSave", "保存(&S)"},
    {"mnuExit", "退出(&E)"},
    {"MnuEdit", "编辑(&E)"},
    {"MnuEditOpts(0)", "撤消(&U)"},
    {"MnuEditOpts(1)", "重复(&R)"},
    {"MnuEditOpts(3)", "剪切(&X)"},
    {"MnuEditOpts(4)", "复制(&C)"},
    {"MnuEditOpts(5)", "粘贴(&V)"},
    {"MnuEditOpts(7)", "删除(&D)"},
    {"MnuEditOpts(8)", "清空剪贴板(&B)"},
    {"MnuEditOpts(9)", "取消选择(&S)"},
    {"mnuOther", "工具(&T)"},
    {"mnuExtract", "加载任何一个文件的图标(&E)"},
    {"mnuAni", "建立动画光标(&A)"},
    {"nmuAni", "查看 .ani 文件(&V)"},
    {"mnuChgPix", "更改为透明图标(&C)"},
    {"mnuAssoc", ".ico 文件关联(&A)"},
    {"nmuEffects", "效果(&E)"},
    {"mnuHorz", "水平翻转(&H)"},
    {"mnuVert", "垂直翻转(&V)"},
    {"mnuRotateRight", "顺时针旋转90度(&R)"},
    {"mnuRotateLeft", "逆时针旋转90度(&L)"},
    {"mnuAbout2", "帮助(&H)"},
    {"mnuAbout", "关于"},
    {"Label10", "Kelvashi"},
    {"Label7", "效果"},
    {"PluginCMD", "<< 工具箱 >>"},
    {"mnuPopCut", "剪切(&X)"},
    {"mnuPopCopy", "复制(&C)"},
    {"mnuPopPaste", "粘贴(&V)"},
    {"mnuPopDelete", "删除(&D)"},
    {"mnuPopCancel", "取消选择(&S)"},
};

} // namespace

void setChineseCaptions(QWidget& window)
{
    // A menu shares its name with the item that opens it, and only the item has a text.
    for (const auto& [name, text] : captions)
        for (QObject* control : window.findChildren<QObject*>(name))
            if (control->property("text").isValid())
                control->setProperty("text", QString(text));
}

} // namespace icon_editor
