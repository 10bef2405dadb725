// The decoder process's side of limitThisRequest.
#pragma once

namespace platform {

/// While it lives, limitThisRequest holds the request being served; its end lifts what that set.
class RequestBudget {
public:
    RequestBudget();
    ~RequestBudget();

    RequestBudget(const RequestBudget&) = delete;
    RequestBudget& operator=(const RequestBudget&) = delete;
};

} // namespace platform
