// The labels and mouse pointers that the parts of the editor's window share.
#pragma once

#include <QCursor>

class QLabel;
class QRect;
class QWidget;

namespace icon_editor {

inline constexpr QRgb headingColour = qRgb(255, 224, 138);

enum class LabelKind { note, heading };

/// A label that can be read on either theme's dark background.
QLabel* addLabel(QWidget* parent, const QString& name, const QRect& area, const QString& text = {},
                 LabelKind kind = LabelKind::note, Qt::Alignment alignment = Qt::AlignLeft);

enum class Pointer { picPencil, picEraser, picFlood, picA, picColorpicker, picHand };

QCursor cursorOf(Pointer pointer);

} // namespace icon_editor
