#include "sweeprun.h"

#include "safefile.h"
#include "session.h"
#include "sweep.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Set by the signal handler only; read by the threads.
volatile std::sig_atomic_t signalCount = 0;
volatile std::sig_atomic_t lastSignal = 0;

extern "C" void OnSignal(int number)
{
    lastSignal = number;
    signalCount = signalCount + 1;
}

// The handlers of SIGINT and SIGTERM while a sweep runs, the earlier ones after it.
class TSignalGuard {
public:
    TSignalGuard()
    {
        struct sigaction action{};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &int_);
        sigaction(SIGTERM, &action, &term_);
    }
    ~TSignalGuard()
    {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
    }
    TSignalGuard(const TSignalGuard&) = delete;
    TSignalGuard& operator=(const TSignalGuard&) = delete;

private:
    struct sigaction int_{}, term_{};
};

// Set when the table cannot be written any further: the study ends at once.
std::atomic<bool> tableFailed{false};

bool StopStarting() { return signalCount >= 1 || tableFailed; }
bool DropRunning() { return signalCount >= 2 || tableFailed; }

// One run: its own session from the start, the grid's positions, the frames;
// its row, or nothing when it was dropped.
std::optional<std::string> Run(const model::TSetup& start, const model::TSweepGrid& grid, uint64_t i, long long frames)
{
    model::TSession session;
    session.Open(start);
    for (const auto& [bar, position] : grid.Run(i)) session.SetPosition(bar, position);
    for (long long f = 0; f < frames; ++f) {
        if (DropRunning()) return std::nullopt;
        session.Frame();
    }
    const model::TSimulation& s = session.Simulation();
    return model::FiguresTableRow(s.Controls(), model::FieldFigures(s));
}

// The rows of finished runs until they are written, in the grid's order.
struct TResults {
    std::mutex Lock;
    std::condition_variable Done;
    std::map<uint64_t, std::optional<std::string>> Rows; // nothing: dropped
    int Working = 0;                                     // threads still running
};

} // namespace

int RunSweep(const TOptions& options, const model::TSetup& start, QTextStream& errors)
{
    const model::TSweepGrid grid(options.Sweep);
    const model::TSlice slice = model::SliceOf(grid.Size(), options.SliceK, options.SliceN);
    const uint64_t runs = slice.End - slice.Begin;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto jobs = static_cast<int>(std::min<uint64_t>(options.Jobs > 0 ? unsigned(options.Jobs) : cores, std::max<uint64_t>(runs, 1)));
    signalCount = 0;
    tableFailed = false;
    const TSignalGuard guard;

    // The table's place is checked, and its header written, before the first
    // run: a study is never computed for a table that cannot be written.
    TSafeStream table(options.Table);
    QString failure = table.Open();
    if (failure.isEmpty()) failure = table.Write(QByteArray::fromStdString(model::FiguresTableHeader()));
    if (!failure.isEmpty()) {
        errors << "flaechennutzung: " << failure << Qt::endl;
        return 1;
    }

    TResults results;
    std::atomic<uint64_t> next{slice.Begin};
    results.Working = jobs;
    std::vector<std::thread> threads;
    const auto work = [&] {
        for (;;) {
            if (StopStarting()) break;
            const uint64_t i = next++;
            if (i >= slice.End) break;
            std::optional<std::string> row = Run(start, grid, i, options.Frames);
            const std::lock_guard lock(results.Lock);
            results.Rows.emplace(i, std::move(row));
            results.Done.notify_all();
        }
        const std::lock_guard lock(results.Lock);
        --results.Working;
        results.Done.notify_all();
    };
    for (int t = 0; t < jobs; ++t) threads.emplace_back(work);

    // Rows go out whole and in order as they finish, so that whatever ends the
    // study keeps them; after a signal the table ends with the last row before
    // the first that did not finish. A row that cannot be written ends the
    // study at once.
    uint64_t written = 0; // rows in the table
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    bool gap = false;
    std::unique_lock lock(results.Lock);
    while (failure.isEmpty()) {
        const auto it = results.Rows.find(slice.Begin + written);
        if (it != results.Rows.end() && !gap) {
            std::optional<std::string> row = std::move(it->second);
            results.Rows.erase(it);
            if (!row) {
                gap = true;
                continue;
            }
            lock.unlock();
            failure = table.Write(QByteArray::fromStdString(*row));
            if (failure.isEmpty()) ++written;
            else tableFailed = true;
            lock.lock();
            continue;
        }
        if (results.Working == 0 && (gap || results.Rows.find(slice.Begin + written) == results.Rows.end())) break;
        results.Done.wait_for(lock, std::chrono::milliseconds(100));
        if (clock.elapsed() - lastReport >= 2000) {
            lastReport = clock.elapsed();
            errors << QCoreApplication::translate("THeadless", "flaechennutzung: %1 von %2 Läufen gerechnet").arg(written).arg(runs) << Qt::endl;
        }
    }
    lock.unlock();
    for (std::thread& t : threads) t.join();

    if (failure.isEmpty()) failure = table.Finish();
    if (!failure.isEmpty()) {
        errors << "flaechennutzung: " << failure;
        if (const TFileName kept = table.KeepWritten(); !kept.IsEmpty())
            errors << ' ' << QCoreApplication::translate("THeadless", "Die %1 fertigen Zeilen bis dahin liegen in „%2“.").arg(written).arg(kept.Shown());
        errors << Qt::endl;
        return 1;
    }
    if (signalCount > 0) {
        errors << QCoreApplication::translate("THeadless", "flaechennutzung: abgebrochen; die Tabelle enthält die %1 fertigen von %2 Läufen.").arg(written).arg(runs) << Qt::endl;
        return 128 + lastSignal;
    }
    return 0;
}
