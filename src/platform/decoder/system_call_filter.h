// The decoder's last step before it serves: the system calls that it may make from then on.
#pragma once

namespace platform::decoder_confinement {

/// Holds every thread of the process, for good, to the system calls that serving requests makes, each with
/// the arguments that it is made with wherever a call could reach beyond the process. Any other call is
/// refused with EPERM, and the few that only a process taken over would make (starting a program or a
/// process, tracing or signalling another) end it at once. Messages pass on `socket`, the one to the suite,
/// alone. Gives whether the system took the filter.
bool filterSystemCalls(int socket);

} // namespace platform::decoder_confinement
