#pragma once
// The plain in-game list the local game services show their leaderboard and
// achievements in. It lives on a UI floor and registers itself here.
#include <string>
#include <vector>

class IGameServicesView {
public:
    virtual ~IGameServicesView() = default;
    virtual void ShowList(const std::string& titleTerm, const std::vector<std::string>& rows) = 0;

    static IGameServicesView* Current() { return current_; }
    static void Register(IGameServicesView* view) { current_ = view; }
    static void Unregister(IGameServicesView* view) {
        if (current_ == view) current_ = nullptr;
    }

private:
    static inline IGameServicesView* current_ = nullptr;
};
