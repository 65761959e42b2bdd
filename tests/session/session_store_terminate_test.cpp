// The session store after its writer is ended with TerminateProcess while it writes (Windows; on
// POSIX session_store_kill_test kills a forked writer with SIGKILL).
//
// The suite starts itself again as the writer (--writer FOLDER). The writer opens the store in
// FOLDER, adds QSO lines one after the other and reports through a pipe before each change
// ("writing N") and after it committed ("written N"). The parent ends it once it has read the
// report a round chose, waits until the process is gone and opens the store: every line reported
// written is there byte for byte, the line in flight is there whole or not at all, and nothing
// else is. The last report the writer made before it died tells where the kill landed. All the
// rounds write the same store, each writer going on from what the last one left.

#include "session/session_store.hpp"
#include "support/files.hpp"
#include "support/log_lines.hpp"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vardex::SessionStore;

constexpr std::int64_t store_clock = 1797453420;
constexpr UINT terminated_code = 0xDEAD;

// The line the store holds at position `index` (from 0).
std::string qso_line(std::size_t index) {
    vardex::testing::Qso qso;
    qso.serial = static_cast<long long>(index + 1);
    qso.callsign = "QQ" + std::to_string(index % 10) + "ABC";
    qso.received_serial = std::to_string(index * 7 % 1000);
    return vardex::testing::log_line(qso);
}

std::vector<std::string> qso_lines(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < count; ++index) {
        lines.push_back(qso_line(index));
    }
    return lines;
}

enum class ReportKind : std::int32_t { opened, writing, written };

// `count` is the number of lines in the store: when opened, when written; the one being written.
struct Report {
    ReportKind kind = ReportKind::opened;
    std::int32_t count = 0;
};

bool send(HANDLE out, ReportKind kind, std::size_t count) {
    const Report report{kind, static_cast<std::int32_t>(count)};
    DWORD sent = 0;
    return ::WriteFile(out, &report, sizeof report, &sent, nullptr) && sent == sizeof report;
}

// The writer: its standard output is the pipe to the parent. It stops by itself only when it
// cannot open the store (3), a change fails (4), the parent is gone (5) or after many lines (0).
int run_writer(const fs::path& folder) {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    auto opened = SessionStore::open(folder / "session.db", [] { return store_clock; });
    if (!opened.store) {
        return 3;
    }
    std::size_t count = opened.store->size();
    if (!send(out, ReportKind::opened, count)) {
        return 5;
    }
    for (const std::size_t last = count + 100000; count < last; ++count) {
        if (!send(out, ReportKind::writing, count + 1)) {
            return 5;
        }
        if (!opened.store->add(count, qso_line(count)).ok()) {
            return 4;
        }
        if (!send(out, ReportKind::written, count + 1)) {
            return 5;
        }
    }
    return 0;
}

// A writer, started suspended in a job that ends it when the job's handle closes (with this
// object, or when the test process dies), then let go.
class Writer {
public:
    explicit Writer(const fs::path& folder) {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE write_end = nullptr;
        if (!::CreatePipe(&m_reports, &write_end, &inherit, 0)) {
            m_error = "CreatePipe: error " + std::to_string(::GetLastError());
            return;
        }
        ::SetHandleInformation(m_reports, HANDLE_FLAG_INHERIT, 0);
        m_job = ::CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (m_job == nullptr ||
            !::SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            m_error = "job object: error " + std::to_string(::GetLastError());
            ::CloseHandle(write_end);
            return;
        }
        std::wstring self(MAX_PATH, L'\0');
        self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
        std::wstring command = vardex::testing::detail::quoted_argument(self) + L" --writer " +
                               vardex::testing::detail::quoted_argument(folder.wstring());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = write_end;
        startup.hStdError = nullptr;
        PROCESS_INFORMATION process{};
        // Wine's server, on a busy machine, now and then refuses a start with an internal error
        // (1359) that the next attempt does not meet: a start is tried a few times for that one.
        bool created = false;
        DWORD start_error = 0;
        for (int attempt = 0; attempt < 5 && !created; ++attempt) {
            created = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                       CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                                       &process) != 0;
            start_error = created ? 0 : ::GetLastError();
            if (start_error != ERROR_INTERNAL_ERROR) {
                break;
            }
        }
        ::CloseHandle(write_end);
        if (!created) {
            m_error = "CreateProcessW: error " + std::to_string(start_error);
            return;
        }
        m_process = process.hProcess;
        if (!::AssignProcessToJobObject(m_job, m_process)) {
            m_error = "AssignProcessToJobObject: error " + std::to_string(::GetLastError());
            ::TerminateProcess(m_process, terminated_code);
            ::CloseHandle(process.hThread);
            return;
        }
        ::ResumeThread(process.hThread);
        ::CloseHandle(process.hThread);
    }
    ~Writer() {
        if (m_process != nullptr) {
            ::TerminateProcess(m_process, terminated_code);
            ::WaitForSingleObject(m_process, 20000);
            ::CloseHandle(m_process);
        }
        for (const HANDLE handle : {m_reports, m_job}) {
            if (handle != nullptr) {
                ::CloseHandle(handle);
            }
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    const std::string& error() const { return m_error; }

    // The next report; none once the writer is gone and every report is read.
    std::optional<Report> next() {
        Report report;
        DWORD read = 0;
        if (!::ReadFile(m_reports, &report, sizeof report, &read, nullptr) || read != sizeof report) {
            return std::nullopt;
        }
        m_last = report;
        return report;
    }
    const Report& last() const { return m_last; }

    // Ends the writer and waits until it is gone; false when it had ended by itself.
    bool terminate() {
        ::TerminateProcess(m_process, terminated_code);
        if (::WaitForSingleObject(m_process, 20000) != WAIT_OBJECT_0) {
            return false;
        }
        DWORD code = 0;
        ::GetExitCodeProcess(m_process, &code);
        return code == terminated_code;
    }

private:
    HANDLE m_reports = nullptr;
    HANDLE m_job = nullptr;
    HANDLE m_process = nullptr;
    Report m_last;
    std::string m_error;
};

// Where a round's kill is aimed: once the writer has reported `written` lines of this round
// written, or once it then reports the next one in flight.
struct Kill {
    int written;
    bool in_flight;
};

TEST(SessionStoreTerminate, RestoreHoldsEveryReportedLineAndTheOneInFlightWholeOrNotAtAll) {
    const std::vector<Kill> kills = {
        {0, false}, {0, true},  {1, true},  {2, false},  {5, true},
        {9, false}, {14, true}, {25, true}, {40, false}, {60, true},
    };
    vardex::testing::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());

    std::size_t expected = 0;
    int between = 0, during_kept = 0, during_lost = 0;
    for (std::size_t round = 0; round < kills.size(); ++round) {
        const Kill kill = kills[round];
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(folder.path());
        ASSERT_TRUE(writer.error().empty()) << writer.error();

        const auto opened = writer.next();
        ASSERT_TRUE(opened && opened->kind == ReportKind::opened) << "the writer did not open the store";
        ASSERT_EQ(static_cast<std::size_t>(opened->count), expected) << "the writer found another list";
        const auto aim = static_cast<std::int32_t>(expected) + kill.written;
        const Report target =
            kill.in_flight ? Report{ReportKind::writing, aim + 1} : Report{ReportKind::written, aim};
        if (kill.written > 0 || kill.in_flight) {
            std::optional<Report> report;
            while ((report = writer.next()) &&
                   !(report->kind == target.kind && report->count == target.count)) {
            }
            ASSERT_TRUE(report) << "the writer stopped before its report " << target.count;
        }
        ASSERT_TRUE(writer.terminate()) << "the writer had ended by itself";
        while (writer.next()) {
        }

        // What the writer said last before it died.
        const Report last = writer.last();
        const auto written =
            static_cast<std::size_t>(last.kind == ReportKind::writing ? last.count - 1 : last.count);
        ASSERT_GE(written, expected);

        auto reopened = SessionStore::open(folder.path() / "session.db", [] { return store_clock; });
        ASSERT_TRUE(reopened.store) << reopened.message;
        const auto read = reopened.store->read();
        ASSERT_TRUE(read.result.ok()) << read.result.message;
        const auto& lines = read.session.lines;
        const char* landed = "between two changes";
        if (last.kind != ReportKind::writing) {
            ASSERT_EQ(lines, qso_lines(written));
            ++between;
        } else if (lines.size() == written + 1) {
            ASSERT_EQ(lines, qso_lines(written + 1));
            ++during_kept;
            landed = "in a change, after its commit";
        } else {
            ASSERT_EQ(lines, qso_lines(written)) << "neither the lines reported written nor one more";
            ++during_lost;
            landed = "in a change, before its commit";
        }
        std::printf("round %zu: aimed at %s %d; %zu lines written, kill landed %s; %zu lines restored\n",
                    round, kill.in_flight ? "writing" : "written", kill.written, written - expected, landed,
                    lines.size());
        expected = lines.size();
    }
    std::printf(
        "%zu kills: %d between two changes, %d in a change before its commit, %d in a change after its "
        "commit; %zu lines in the store\n",
        kills.size(), between, during_lost, during_kept, expected);
    EXPECT_EQ(between + during_lost + during_kept, static_cast<int>(kills.size()));
    // Aimed at a change in flight, most kills land in it.
    EXPECT_GT(during_lost + during_kept, 0);
}

} // namespace

int main(int argc, char** argv) {
    int count = 0;
    wchar_t** const args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args != nullptr && count == 3 && std::wstring(args[1]) == L"--writer") {
        const fs::path folder(args[2]);
        ::LocalFree(args);
        return run_writer(folder);
    }
    ::LocalFree(args);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
