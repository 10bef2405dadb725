// The user's input held back while the suite waits for a file, and given afterwards in the order given.
#pragma once

namespace platform {

/// While one lives, the user's input to the windows does nothing yet: each key, click, drag, turn of the
/// wheel and close is kept as it arrives. Input to a message box or menu that comes up meanwhile is not held,
/// since it is what the waiting code asks for. Once the last hold has gone and its caller has returned to the
/// event loop, the kept input acts in the order given, as the same input given then would, except that a
/// click acts on the control that was under the pointer when it was given, if that control was shown and
/// enabled then, and on nothing otherwise.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
};

} // namespace platform
