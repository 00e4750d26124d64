#pragma once
// The one JSON form of shipped tables and stored collections:
// - a record is an object keyed by its field names letter for letter
//   (declare it with JSON_RECORD(Type, field, ...));
// - enumeration values are numbers;
// - a dictionary is an object with text keys: integers in decimal,
//   enumerations by member name (numbers accepted when reading);
// - entry order is kept (nlohmann::ordered_json everywhere).
// Missing fields keep the record's default; a wrong type throws
// nlohmann::json::exception, which loaders catch and log.
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"
#include "engine/core/Math.h"

using Json = nlohmann::ordered_json;

// Member names of an enumeration for dictionary keys. Specialise with
//   template <> struct EnumNames<MyEnum> {
//       static constexpr std::pair<MyEnum, const char*> values[] = {{MyEnum::A, "A"}, ...};
//   };
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::values)>> : std::true_type {};

template <class E>
const char* EnumToName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return nullptr;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (name == n) return v;
    return std::nullopt;
}

namespace jsonio {

// Dictionary key <-> text.
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumNames<K>::value) {
            if (const char* n = EnumToName(key)) return n;
        }
        return std::to_string(static_cast<long long>(key));
    } else {
        static_assert(std::is_integral_v<K>, "dictionary keys are texts, integers or enumerations");
        return std::to_string(key);
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumNames<K>::value) {
            if (auto v = EnumFromName<K>(text)) return *v;
        }
        size_t used = 0;
        long long n = std::stoll(text, &used);
        if (used != text.size()) throw std::invalid_argument("not an enumeration key: " + text);
        return static_cast<K>(n);
    } else {
        size_t used = 0;
        long long n = std::stoll(text, &used);
        if (used != text.size()) throw std::invalid_argument("not an integer key: " + text);
        return static_cast<K>(n);
    }
}

}  // namespace jsonio

namespace nlohmann {
// Floats are written in their shortest form (0.1f as 0.1, not 0.10000000149).
template <>
struct adl_serializer<float> {
    template <class BasicJson>
    static void to_json(BasicJson& j, float f) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, f);
        j = std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, float& f) {
        if (!j.is_number()) throw nlohmann::json::type_error::create(302, "number expected", &j);
        f = static_cast<float>(j.template get<double>());
    }
};

template <class K, class V, class H>
struct adl_serializer<Dictionary<K, V, H>> {
    template <class BasicJson>
    static void to_json(BasicJson& j, const Dictionary<K, V, H>& d) {
        j = BasicJson::object();
        for (const auto& [k, v] : d) j[jsonio::KeyToText(k)] = v;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, Dictionary<K, V, H>& d) {
        d.Clear();
        if (j.is_null()) return;
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "dictionary must be an object", &j);
        for (auto it = j.begin(); it != j.end(); ++it)
            d.Set(jsonio::KeyFromText<K>(it.key()), it.value().template get<V>());
    }
};
}  // namespace nlohmann

namespace engine {
inline void to_json(Json& j, const Vector2& v) { j = Json{{"x", v.x}, {"y", v.y}}; }
inline void from_json(const Json& j, Vector2& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
}
}  // namespace engine

#define JSONIO_PUT_FIELD(f) j[#f] = t.f;
#define JSONIO_GET_FIELD(f) \
    if (auto it = j.find(#f); it != j.end() && !it->is_null()) it->get_to(t.f);
// Record with fields keyed by name; missing fields keep their defaults.
// Put it next to the record, in the record's namespace.
#define JSON_RECORD(Type, ...)                                                   \
    inline void to_json(Json& j, const Type& t) {                                \
        j = Json::object();                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_PUT_FIELD, __VA_ARGS__))           \
    }                                                                            \
    inline void from_json(const Json& j, Type& t) {                              \
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record must be an object", &j); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_GET_FIELD, __VA_ARGS__))           \
    }
// The same, declared inside the class (for private fields).
#define JSON_RECORD_INTRUSIVE(Type, ...)                                         \
    friend void to_json(Json& j, const Type& t) {                                \
        j = Json::object();                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_PUT_FIELD, __VA_ARGS__))           \
    }                                                                            \
    friend void from_json(const Json& j, Type& t) {                              \
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record must be an object", &j); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_GET_FIELD, __VA_ARGS__))           \
    }

namespace jsonio {
// Parse text as T; nullopt (and the error text in *error) on failure.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
    try {
        return Json::parse(text).get<T>();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
template <class T>
std::string Dump(const T& value) {
    return Json(value).dump();
}
}  // namespace jsonio
