// The editor's window in Chinese. Its English captions are those it is built with.
#pragma once

class QWidget;

namespace icon_editor {

void setChineseCaptions(QWidget& window);

} // namespace icon_editor
