#pragma once
// A component that redraws itself when the language changes derives from
// this too (next to its Component base):
//
//   class RewardElement : public engine::Component, public engine::LanguageListener {
//       void OnLanguageChanged() override { OnLanguageChanges(); }
//   };
//
// Localization calls it on every live, enabled component of an active object,
// after the listeners added by id.
namespace engine {

class LanguageListener {
public:
    virtual ~LanguageListener() = default;
    virtual void OnLanguageChanged() = 0;
};

}  // namespace engine
