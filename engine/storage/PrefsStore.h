#pragma once
// Key-value preferences kept in one SQLite database file.
//
// Values are text or 32-bit integers under text keys. Writes change the
// in-memory copy at once and reach the file only at Flush, which writes every
// change since the last flush in one transaction: after a crash the file holds
// the last completed flush, never part of one. Keys and values are bound as
// statement parameters, so any text is a valid key.
//
// A file that is not a store of ours (damaged, another kind of file) is renamed
// to "<file>.corrupt-N" (kept for inspection, never deleted) and a new empty
// store takes its place. A file that merely cannot be opened or read now (no
// permission, no free file descriptor, an I/O error) is never touched. When no
// file can be used the store still works, in memory only, and Flush reports
// false.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class PrefsStore {
public:
    PrefsStore() = default;
    // Closes the file; changes not flushed are dropped.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens the store file at `path` (creating it and its folder when missing)
    // and loads its values, replacing whatever this object held. False when no
    // file could be used: the store then lives in memory only.
    bool Open(const std::filesystem::path& path);
    // Closes the file and forgets every value; changes not flushed are dropped.
    void Close();
    // A file is open (Flush can reach the disk).
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // Missing key, or a key holding an integer: defaultValue.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Missing key, or a key holding a text: defaultValue.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Set replaces the key's value whatever kind it held.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    // Every key held, in key order.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t Count() const { return values_.size(); }

    // Writes the changes made since the last flush in one transaction. True when
    // they are on disk (or there was nothing to write); on failure the changes
    // stay pending in memory for the next flush.
    bool Flush();
    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }

    // Suffix of a store file moved aside: "<file>.corrupt-N", N from 1.
    static constexpr const char* kCorruptSuffix = ".corrupt-";

private:
    using Value = std::variant<std::string, int>;
    enum class OpenResult { Ok, Invalid, Unavailable };

    OpenResult TryOpen();
    bool MoveAside();
    void CloseHandle();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys changed or deleted since the last flush
    bool clearAll_ = false;                     // DeleteAll since the last flush
    bool memoryOnlyLogged_ = false;
};

}  // namespace engine
