// The question for the language at the very first start.
#pragma once

#include "controls/top_level_windows.h"
#include "shell/session.h"

namespace shell {

/// Accepted once a language is stored; rejected by Exit.
class FLang1 : public controls::FixedDialog {
    Q_OBJECT

public:
    explicit FLang1(Session& session);

private:
    void login1(Language language);

    Session& session_;
};

} // namespace shell
