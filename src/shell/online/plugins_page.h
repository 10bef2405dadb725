// The update dialog's page for adding plug-ins.
#pragma once

#include "controls/frame.h"

class QAbstractButton;

namespace shell {

class PluginsPage : public controls::Xp_Frame {
public:
    explicit PluginsPage(QWidget* parent);

    /// Asks for a plug-in file or offers the maker's web site, whichever is chosen.
    void followChoice();

private:
    QAbstractButton* fromFile_;
};

} // namespace shell
