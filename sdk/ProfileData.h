#pragma once
// The profile value kinds are this one template: where the value lives in
// memory and its text both ways. A kind names its type, its text rules and,
// for the numbers, the masked holder that keeps them out of plain memory.
//
// Text supplies
//   static std::string Format(const T&);
//   static std::optional<T> Parse(std::string_view);
// and, where a change is not plain inequality,
//   static bool Differs(const T&, const T&);
// Held is T itself or a masked holder with Value() and SetValue().
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

template <class T, class Text, class Held = T>
class ProfileData : public BaseProfileDataType<T> {
    using Base = BaseProfileDataType<T>;

public:
    ProfileData(std::string_view tag, const T& defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
                bool isAutoInit)
        : Base(tag, dataEncryption) {
        if (isAutoInit) InitData(defaultValue);
    }

    // The kind's stored text, for callers that keep such a value elsewhere.
    static std::string Format(const T& value) { return Text::Format(value); }
    static std::optional<T> Parse(std::string_view text) { return Text::Parse(text); }

protected:
    // A fresh holder of the default, then the shared first load or save.
    void InitData(const T& defaultValue) override {
        data_.emplace(defaultValue);
        Base::InitData(defaultValue);
    }
    T GetData() const override {
        if (!data_) return T{};
        if constexpr (std::is_same_v<Held, T>)
            return *data_;
        else
            return data_->Value();
    }
    void SetData(const T& value) override {
        if (!data_)
            data_.emplace(value);
        else if constexpr (std::is_same_v<Held, T>)
            *data_ = value;
        else
            data_->SetValue(value);
    }
    std::string TextOf(const T& value) const override { return Text::Format(value); }
    std::optional<T> FromText(std::string_view text) const override { return Text::Parse(text); }
    bool Differs(const T& a, const T& b) const override {
        if constexpr (requires { Text::Differs(a, b); })
            return Text::Differs(a, b);
        else
            return Base::Differs(a, b);
    }

private:
    // None until initialised.
    std::optional<Held> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
