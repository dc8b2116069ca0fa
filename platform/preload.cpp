/*
 * Reads bitmaps ahead on a detached thread and hands each over through a future kept under its
 * path. The futures are stored before the thread starts, so a take right after the preload finds
 * its entry and waits for it.
 */
#include "platform/preload.h"

#include "platform/bmp.h"

#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::mutex g_mutex;
std::map<QString, std::shared_future<QImage>> g_pending;

} // namespace

void PreloadPictures(const QStringList& paths)
{
    std::vector<std::pair<QString, std::promise<QImage>>> work;
    {
        std::lock_guard lock(g_mutex);
        for (const QString& p : paths) {
            std::promise<QImage> promise;
            g_pending[p] = promise.get_future().share();
            work.emplace_back(p, std::move(promise));
        }
    }
    std::thread([work = std::move(work)]() mutable {
        for (auto& [path, promise] : work) {
            promise.set_value(ReadPlainBmp(path));
        }
    }).detach();
}

QImage TakePreloaded(const QString& path)
{
    std::shared_future<QImage> f;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_pending.find(path);
        if (it == g_pending.end())
            return {};
        f = it->second;
        g_pending.erase(it);
    }
    // Waits outside the lock, so one slow file does not hold up takes of other paths.
    return f.get();
}

} // namespace platform
