// Watching the store's files: whether the files at the store's path are still the ones this store
// wrote last, and a fresh store holding the whole state when they are not.

#include "session/keep_aside.hpp"
#include "session/session_store.hpp"
#include "session/store_statements.hpp"

#include "platform/files.hpp"

#include <algorithm>

namespace vardex {

namespace fs = std::filesystem;

SessionStore::FileMark SessionStore::mark_of(const fs::path& file) {
    const std::optional<platform::FileIdentity> identity = platform::file_identity(file);
    if (!identity) {
        return {};
    }
    return {true, identity->device, identity->index, identity->size, identity->modified_ns};
}

void SessionStore::note_files() {
    m_store_mark = mark_of(m_path);
    m_wal_mark = mark_of(with_suffix(m_path, "-wal"));
}

std::string SessionStore::files_changed() const {
    if (m_db == nullptr) {
        return "the store is closed";
    }
    const FileMark store = mark_of(m_path);
    if (!store.present) {
        return "the store file was removed";
    }
    if (store.device != m_store_mark.device || store.inode != m_store_mark.inode) {
        return "the store file was replaced";
    }
    if (!(store == m_store_mark)) {
        return "the store file was written by another program";
    }
    const FileMark wal = mark_of(with_suffix(m_path, "-wal"));
    if (m_wal_mark.present && !wal.present) {
        return "the store's write-ahead log (-wal) was removed";
    }
    if (!m_wal_mark.present && wal.present) {
        return "a foreign write-ahead log (-wal) appeared beside the store";
    }
    if (wal.present && (wal.device != m_wal_mark.device || wal.inode != m_wal_mark.inode)) {
        return "the store's write-ahead log (-wal) was replaced";
    }
    if (!(wal == m_wal_mark)) {
        return "the store's write-ahead log (-wal) was written by another program";
    }
    return {};
}

StoreResult SessionStore::reopen() {
    // The old connection goes first: on closing it removes the write-ahead log by its name, and a
    // new store must never meet that.
    m_statements.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_order.clear();
    StoreOpen fresh = open(m_path, m_clock);
    if (!fresh.store) {
        return {fresh.status, fresh.message};
    }
    std::swap(m_db, fresh.store->m_db);
    m_statements = std::move(fresh.store->m_statements);
    m_order = std::move(fresh.store->m_order);
    m_next_sequence = fresh.store->m_next_sequence;
    note_files();
    return {};
}

StoreResult SessionStore::renew(const WholeSession& whole) {
    // Whatever stands at the store's names now is not this store's: it is kept aside, never
    // deleted and never written to.
    const auto files = store_files(m_path);
    const bool anything_there = std::any_of(files.begin(), files.end(), [](const fs::path& file) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(file, ignored));
    });
    if (anything_there) {
        if (const KeptAside aside = keep_aside_dated(m_path, m_clock()); !aside.ok) {
            m_in_step = false;
            return failure(StoreStatus::write_failed, aside.message);
        }
    }
    if (StoreResult reopened = reopen(); !reopened.ok()) {
        m_in_step = false;
        return reopened;
    }
    m_in_step = true;
    return change([&] { return write_whole(whole); });
}

} // namespace vardex
