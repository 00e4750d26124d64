#pragma once
// The one JSON form of shipped tables and stored collections:
// - a record is an object keyed by its field names letter for letter
//   (declare it with JSON_RECORD(Type, field, ...));
// - enumeration values are numbers;
// - a dictionary is an object with text keys: integers in decimal,
//   enumerations by member name (numbers accepted when reading);
// - entry order is kept (nlohmann::ordered_json everywhere).
// Missing fields keep the record's default; a wrong type throws
// nlohmann::json::exception, which loaders catch and log. A number its field
// cannot hold (an int beyond int range or with a fraction, a float beyond
// float range, a negative count) throws jsonio::FieldError naming the field;
// a record lists its counts in `static constexpr const char* kJsonCounts[]`.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/JsonReader.h"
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

// A number its field cannot hold; the path grows as the error leaves each
// record and dictionary ("103.level").
class FieldError : public std::exception {
public:
    explicit FieldError(std::string why) : why_(std::move(why)) { Compose(); }
    void Within(std::string_view field) {
        path_ = path_.empty() ? std::string(field) : std::string(field) + "." + path_;
        Compose();
    }
    const std::string& path() const { return path_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    void Compose() { text_ = "number out of range" + (path_.empty() ? std::string() : " at " + path_) + ": " + why_; }
    std::string why_, path_, text_;
};

template <class BasicJson>
[[noreturn]] void NotANumber(const BasicJson& j) {
    throw nlohmann::json::type_error::create(302, std::string("type must be number, but is ") + j.type_name(), &j);
}

// The JSON number as T, or FieldError when T cannot hold it exactly.
template <class T, class BasicJson>
T CheckedInteger(const BasicJson& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto v = j.template get<typename BasicJson::number_unsigned_t>();
        if (v > static_cast<unsigned long long>(Limits::max())) throw FieldError(std::to_string(v) + " is too large");
        return static_cast<T>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<typename BasicJson::number_integer_t>();
        if (v < static_cast<long long>(Limits::min()) || v > static_cast<long long>(Limits::max()))
            throw FieldError(std::to_string(v) + " is out of range");
        return static_cast<T>(v);
    }
    if (j.is_number_float()) {
        const double v = j.template get<double>();
        if (!std::isfinite(v) || v < static_cast<double>(Limits::min()) || v > static_cast<double>(Limits::max()))
            throw FieldError(j.dump() + " is out of range");
        if (v != std::trunc(v)) throw FieldError(j.dump() + " is not a whole number");
        return static_cast<T>(v);
    }
    if (j.is_boolean()) return static_cast<T>(j.template get<bool>());
    NotANumber(j);
}

// Throws FieldError for a count of the record found below 0.
template <class T, class BasicJson>
void CheckCounts(const BasicJson& j) {
    if constexpr (requires { T::kJsonCounts; }) {
        for (const char* field : T::kJsonCounts) {
            const auto it = j.find(field);
            if (it == j.end() || !it->is_number() || it->is_number_unsigned()) continue;
            if (it->template get<double>() < 0) {
                FieldError error(it->dump() + " is a count below 0");
                error.Within(field);
                throw error;
            }
        }
    }
}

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

template <class I>
I IntegerKey(const std::string& text) {
    I n{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    if (r.ec == std::errc::result_out_of_range) throw FieldError("key " + text + " is out of range");
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty())
        throw std::invalid_argument("not an integer key: " + text);
    return n;
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumNames<K>::value) {
            if (auto v = EnumFromName<K>(text)) return *v;
        }
        return static_cast<K>(IntegerKey<std::underlying_type_t<K>>(text));
    } else {
        return IntegerKey<K>(text);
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
        const double v = j.template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) throw jsonio::FieldError(j.dump() + " is beyond float range");
        f = static_cast<float>(v);
    }
};

template <>
struct adl_serializer<int> {
    template <class BasicJson>
    static void to_json(BasicJson& j, int v) {
        ::nlohmann::to_json(j, v);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, int& v) {
        v = jsonio::CheckedInteger<int>(j);
    }
};

// Enumerations travel as their numbers, held to the range of the underlying type.
template <class E>
struct adl_serializer<E, std::enable_if_t<std::is_enum_v<E>>> {
    template <class BasicJson>
    static void to_json(BasicJson& j, E v) {
        ::nlohmann::to_json(j, v);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, E& v) {
        v = static_cast<E>(jsonio::CheckedInteger<std::underlying_type_t<E>>(j));
    }
};

template <class K, class V, class H>
struct adl_serializer<Dictionary<K, V, H>> {
    template <class BasicJson>
    static void to_json(BasicJson& j, const Dictionary<K, V, H>& d) {
        j = BasicJson::object();
        if constexpr (std::is_same_v<BasicJson, Json>) {
            // Keys are unique already: appended in order, not looked up (an
            // ordered object finds a key by scanning its entries).
            auto& entries = static_cast<typename Json::object_t::Container&>(j.template get_ref<Json::object_t&>());
            entries.reserve(d.size());
            for (const auto& [k, v] : d) entries.emplace_back(jsonio::KeyToText(k), BasicJson(v));
        } else {
            for (const auto& [k, v] : d) j[jsonio::KeyToText(k)] = v;
        }
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, Dictionary<K, V, H>& d) {
        d.Clear();
        if (j.is_null()) return;
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "dictionary must be an object", &j);
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                d.Set(jsonio::KeyFromText<K>(it.key()), it.value().template get<V>());
            } catch (jsonio::FieldError& e) {
                e.Within(it.key());
                throw;
            }
        }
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
#define JSONIO_GET_FIELD(f)                                      \
    if (auto it = j.find(#f); it != j.end() && !it->is_null()) { \
        try {                                                    \
            it->get_to(t.f);                                     \
        } catch (jsonio::FieldError & e) {                       \
            e.Within(#f);                                        \
            throw;                                               \
        }                                                        \
    }
// Record with fields keyed by name; missing fields keep their defaults.
// Put it next to the record, in the record's namespace.
#define JSON_RECORD(Type, ...)                                                                             \
    inline void to_json(Json& j, const Type& t) {                                                          \
        j = Json::object();                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_PUT_FIELD, __VA_ARGS__))                           \
    }                                                                                                      \
    inline void from_json(const Json& j, Type& t) {                                                        \
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record must be an object", &j); \
        jsonio::CheckCounts<Type>(j);                                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_GET_FIELD, __VA_ARGS__))                           \
    }
// The same, declared inside the class (for private fields).
#define JSON_RECORD_INTRUSIVE(Type, ...)                                                                   \
    friend void to_json(Json& j, const Type& t) {                                                          \
        j = Json::object();                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_PUT_FIELD, __VA_ARGS__))                           \
    }                                                                                                      \
    friend void from_json(const Json& j, Type& t) {                                                        \
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "record must be an object", &j); \
        jsonio::CheckCounts<Type>(j);                                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONIO_GET_FIELD, __VA_ARGS__))                           \
    }

namespace jsonio {
// The document in the text; throws for text that is not JSON and for a
// text beyond the engine's JSON bounds (nesting depth, size).
inline Json ParseDocument(std::string_view text) {
    if (std::string problem = engine::JsonLimits::Check(text); !problem.empty()) throw std::length_error(problem);
    std::string error;
    std::optional<Json> root = engine::JsonReader::Parse(text, &error, engine::JsonLimits::kMaxDepth);
    if (!root) throw std::runtime_error("invalid JSON: " + error);
    return std::move(*root);
}

// Parse text as T; nullopt (and the error text in *error) on failure.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
    try {
        return ParseDocument(text).get<T>();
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
