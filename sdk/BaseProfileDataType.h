#pragma once
// One named, typed value of the player's profile, held in memory and in the
// preferences store at once. The store key is the stored form of the tag and
// the stored text the stored form of the value's text (see DataEncryption).
//
// Change a value only through Set, which writes the store entry only when the
// value differs; the store reaches the disk when its owner saves it. A missing
// entry is written with the default on initialisation; an altered or
// unreadable one loads as the default, silently, and stays as it is in the
// store until the next real change overwrites it.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/DataEncryption.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

template <class T>
class BaseProfileDataType {
public:
    using ValueType = T;

    virtual ~BaseProfileDataType() = default;
    // Two handles on one store key would fight over it.
    BaseProfileDataType(const BaseProfileDataType&) = delete;
    BaseProfileDataType& operator=(const BaseProfileDataType&) = delete;

    // The one way to change the value.
    virtual void Set(const T& value) {
        if (Differs(value, GetData())) Save(value);
    }
    T data() const { return GetData(); }
    operator T() const { return GetData(); }
    virtual std::string ToString() const { return TextOf(GetData()); }

protected:
    // `dataEncryption` is shared and must outlive the value.
    BaseProfileDataType(std::string_view tag, const SecurityHelper::DataEncryption& dataEncryption)
        : encryption(&dataEncryption), encryptedTag(dataEncryption.Encrypt(tag)) {}

    virtual void Load(const T& defaultValue) { SetData(LoadFromPlayerPrefs(defaultValue)); }
    virtual void Save(const T& value) {
        SetData(value);
        SaveToPlayerPrefs(value);
    }
    virtual void InitData(const T& defaultValue) {
        if (IsHasValue())
            Load(defaultValue);
        else
            Save(defaultValue);
    }
    virtual T LoadFromPlayerPrefs(const T& defaultValue) {
        auto text = ReadStoredText();
        if (!text) return defaultValue;
        auto value = FromText(*text);
        return value ? *value : defaultValue;
    }
    virtual void SaveToPlayerPrefs(const T& value) { WriteStoredText(TextOf(value)); }

    bool IsHasValue() const { return encryptedTag && engine::PlayerPrefs::HasKey(*encryptedTag); }
    // The deciphered store entry; nullopt when missing, altered or unreadable.
    std::optional<std::string> ReadStoredText() const {
        if (!encryptedTag) return std::nullopt;
        return encryption->Decrypt(engine::PlayerPrefs::GetString(*encryptedTag));
    }
    void WriteStoredText(std::string_view text) const {
        if (!encryptedTag) return;  // no usable cipher: the value lives in memory only
        if (auto stored = encryption->Encrypt(text)) engine::PlayerPrefs::SetString(*encryptedTag, *stored);
    }

    // What each kind supplies: where the value lives, its text both ways, and
    // when a new value counts as a change.
    virtual T GetData() const = 0;
    virtual void SetData(const T& value) = 0;
    virtual std::string TextOf(const T& value) const = 0;
    virtual std::optional<T> FromText(std::string_view text) const = 0;
    virtual bool Differs(const T& a, const T& b) const {
        if constexpr (std::equality_comparable<T>)
            return !(a == b);
        else
            return true;
    }

    const SecurityHelper::DataEncryption* encryption;
    std::optional<std::string> encryptedTag;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
