#pragma once
// Per-level stat assets ("Scriptable Object/..." JSON resources) are read-only:
// each file is parsed once per run and the one object is shared by every
// caller after that, so menus may ask for them as often as they redraw.
//
// An asset file is a JSON object with the asset's fields under their stored
// names ("_damage", "_attackTimePerSecond", ...) and "assetType" naming the
// asset kind ("SO_GunLaserStats"); missing fields keep the kind's defaults.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/JsonIO.h"

// Reading helpers for the asset kinds: a field present in the file overwrites
// the default, a field of the wrong type throws (the cache catches it and
// names the asset).
namespace statasset {
template <class T>
void ReadField(const Json& j, const char* name, T& field) {
    if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(field);
}
// The "assetType" entry, or "" when the file has none.
inline std::string AssetTypeOf(const Json& j) {
    if (auto it = j.find("assetType"); it != j.end() && it->is_string()) return it->get<std::string>();
    return {};
}

// One kind of an asset family, under the name its files give it.
template <class Family>
struct Kind {
    const char* name;
    std::shared_ptr<Family> (*make)();
};
template <class Family, class T>
std::shared_ptr<Family> Make() {
    return std::make_shared<T>();
}
// A new asset of the named kind; nullptr when the family has none of that name.
template <class Family, size_t N>
std::shared_ptr<Family> MakeKind(const Kind<Family> (&kinds)[N], std::string_view name) {
    for (const auto& kind : kinds)
        if (name == kind.name) return kind.make();
    return nullptr;
}

// Every family reads its assets this way: the file must be an object, and
// build(j, assetType) makes the kind, reads its fields and checks them,
// throwing when it cannot. Any throw: nullptr and what it says in *error.
template <class Family, class Build>
std::shared_ptr<const Family> Read(const Json& j, std::string* error, Build build) {
    try {
        if (!j.is_object()) throw std::invalid_argument("asset must be an object");
        return build(j, AssetTypeOf(j));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}
}  // namespace statasset

class StatAssetCache {
public:
    // The asset at `path` (resource path without extension) read by
    // T::FromJson(const Json&, std::string* error). Missing, malformed or of
    // another kind: nullptr and an error line naming the path.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        auto asset = LoadErased(
            path, typeid(T).name(),
            [](const Json& j, std::string* error) -> std::shared_ptr<const void> { return T::FromJson(j, error); });
        return std::static_pointer_cast<const T>(asset);
    }

    // A stat path format with "{0}", "{1}", ... replaced by the arguments in
    // decimal: ("gun_uzi_lv{0}", {3}) -> "gun_uzi_lv3".
    static std::string FormatPath(std::string_view format, std::initializer_list<int> args);

    // Forget every loaded asset (tests that swap the resources folder).
    static void Clear();
    static size_t Count();

private:
    using Factory = std::shared_ptr<const void> (*)(const Json&, std::string*);
    static std::shared_ptr<const void> LoadErased(std::string_view path, const char* family, Factory make);
};
