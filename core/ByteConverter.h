#pragma once
// Records to bytes and back, through the record type's own JSON form
// (to_json/from_json, e.g. declared with JSON_RECORD). The bytes are the
// record's UTF-8 JSON text.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/JsonIO.h"

class ByteConverter {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Shared empty result.
    static inline const Bytes emptyData{};

    // No object: logs "Serialize Object is NULL" and gives emptyData. A record
    // that cannot be written (such as a text that is not UTF-8) is logged as an
    // error and also gives emptyData.
    template <class T>
    static Bytes SerializeObject(const T* serializableObject) {
        if (serializableObject == nullptr) {
            DebugCustom::Log("Serialize Object is NULL");
            return emptyData;
        }
        return SerializeObject(*serializableObject);
    }
    template <class T>
    static Bytes SerializeObject(const T& serializableObject) {
        try {
            const std::string text = Json(serializableObject).dump();
            return Bytes(text.begin(), text.end());
        } catch (const std::exception& e) {
            DebugCustom::LogError(std::string("Serialize data error: ") + e.what());
            return emptyData;
        }
    }

    // The record read back; any failure logs "Read data error: " with the
    // reason and gives no record.
    template <class T>
    static std::optional<T> DeserializeObject(const Bytes& serilizedBytes) {
        try {
            return Json::parse(serilizedBytes.begin(), serilizedBytes.end()).template get<T>();
        } catch (const std::exception& e) {
            DebugCustom::LogError(std::string("Read data error: ") + e.what());
            return std::nullopt;
        }
    }
};
