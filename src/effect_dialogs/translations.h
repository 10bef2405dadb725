// Captions that a dialog takes from the text table at every opening.
#pragma once

#include "shell/text_table.h"

#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

namespace effect_dialogs {

class Translations {
public:
    /// Notes the entry for a label, button or frame, and hands the control back.
    template <class Control>
    Control* add(shell::Text entry, Control* control)
    {
        captions_.emplace_back(control, entry);
        return control;
    }

    void apply(const shell::TextTable& lgT) const
    {
        for (const auto& [control, entry] : captions_)
            control->setProperty(control->inherits("QGroupBox") ? "Caption" : "text", lgT[entry]);
    }

private:
    std::vector<std::pair<QWidget*, shell::Text>> captions_;
};

} // namespace effect_dialogs
