#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/PixelImage.h"
#include "engine/Texture.h"

namespace tenfold {

class RenderBackend;

// The local store of art and data by address. Loads read and decode on a worker thread and hand their result to
// the main thread through the dispatcher, so callbacks always run in a frame, never on the worker. A load that
// fails hands back nothing (and says why in the log); the caller takes its fallback.
class AssetStore {
public:
    using BytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>>)>;
    using TextureCallback = std::function<void(std::shared_ptr<Texture>)>;
    using ImageCallback = std::function<void(std::shared_ptr<const PixelImage>)>;

    AssetStore(Dispatcher& dispatcher, RenderBackend* backend, std::filesystem::path root);
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    // Waits for the load in progress; callbacks not yet run are dropped.
    ~AssetStore();

    // An address names a file under the root unless registered to another path.
    void Register(const std::string& address, std::filesystem::path file);
    std::filesystem::path Resolve(const std::string& address) const;
    bool Exists(const std::string& address) const;

    void LoadBytesAsync(const std::string& address, BytesCallback callback);
    // Reads a file ahead with nobody waiting yet: the first load of the address takes its bytes (or joins the read),
    // later loads read the file again.
    void PreloadBytes(const std::string& address);
    // Decodes a PNG; the texture is made on the main thread. Textures are kept, so a second load is served at once,
    // and a load asked for while the same address is decoding waits for that decode instead of starting another.
    void LoadTextureAsync(const std::string& address, TextureCallback callback);
    // Starts a texture's load with nobody waiting yet, so a later load finds it kept or on its way.
    void PreloadTexture(const std::string& address);
    std::shared_ptr<Texture> CachedTexture(const std::string& address) const;
    // Decodes a PNG into pixels in memory, for art that is cut or composed before it is drawn; kept and shared
    // like textures. Needs no renderer.
    void LoadImageAsync(const std::string& address, ImageCallback callback);
    void PreloadImage(const std::string& address);
    // Runs `work` on the worker, after the loads queued before it, and then `done` in a frame: for pictures made
    // from loaded art (no renderer, no disk) that would take too long in a frame. `done` is dropped with the store.
    void RunAsync(std::function<void()> work, std::function<void()> done);
    std::size_t PendingCount() const;
    // Blocks until the worker has done every job queued so far, so each result waits in the dispatcher for the next
    // frame. Headless runs call it every frame: a load then takes one frame however busy the machine is.
    void WaitForWorker();

private:
    struct Job {
        std::function<void()> work;
    };

    void Enqueue(std::function<void()> work);
    void RunWorker();
    void DecodeTexture(const std::string& address);
    void DecodeImage(const std::string& address);
    void ReadBytes(const std::string& address, BytesCallback callback);
    void FinishPending();

    Dispatcher& _dispatcher;
    RenderBackend* _backend;
    std::filesystem::path _root;
    std::map<std::string, std::filesystem::path> _registered;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    // Main thread only: who waits for each texture being decoded.
    std::map<std::string, std::vector<TextureCallback>> _textureWaiters;
    std::map<std::string, std::shared_ptr<const PixelImage>> _images;
    // Main thread only: files read ahead, until their first load, and who waits for a read ahead in progress.
    std::map<std::string, std::optional<std::vector<std::uint8_t>>> _preloadedBytes;
    std::map<std::string, std::vector<BytesCallback>> _bytesWaiters;
    std::map<std::string, std::vector<ImageCallback>> _imageWaiters;
    // Cleared at destruction so queued hand-backs know the store is gone.
    std::shared_ptr<bool> _alive;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _workerIdle;
    bool _working = false;
    std::vector<Job> _jobs;
    std::size_t _pending = 0;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace tenfold
