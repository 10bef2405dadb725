// The keyboard's lock keys, which Qt does not report.
#pragma once

namespace picture_editor {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

/// What the keyboard's lights show. All are off where there is no X server to ask.
LockKeys lockKeys();

} // namespace picture_editor
