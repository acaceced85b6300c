#include "engine/AssetStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/RenderBackend.h"

namespace tenfold {
namespace {


// An empty file gives an empty vector, which is distinct from the nullopt of a file that cannot be
// opened.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace

// The thread starts as soon as `_worker` is built and uses the mutex, the queue and the flags at
// once, so `_worker` has to remain the last member declared.
AssetStore::AssetStore(Dispatcher& dispatcher, RenderBackend* backend, std::filesystem::path root)
    : _dispatcher(dispatcher),
      _backend(backend),
      _root(std::move(root)),
      _alive(std::make_shared<bool>(true)),
      _worker([this] { RunWorker(); }) {}

// Queued jobs are discarded, but one already running is finished before join returns. Its
// hand-back then finds the alive flag false and does nothing.
AssetStore::~AssetStore() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
        *_alive = false;
    }
    _wake.notify_all();
    _worker.join();
}

void AssetStore::Register(const std::string& address, std::filesystem::path file) {
    _registered[address] = std::move(file);
}

// A registered relative path is still taken from the root; only an absolute one is used as it
// stands.
std::filesystem::path AssetStore::Resolve(const std::string& address) const {
    if (auto it = _registered.find(address); it != _registered.end()) {
        return it->second.is_absolute() ? it->second : _root / it->second;
    }
    return _root / address;
}

bool AssetStore::Exists(const std::string& address) const {
    std::error_code error;
    // The error_code overload makes a failed lookup answer false instead of throwing.
    return std::filesystem::is_regular_file(Resolve(address), error);
}

std::size_t AssetStore::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending;
}

// A job counts as pending from here until its hand-back runs on the main thread, not merely until
// the worker is done with it. Each hand-back therefore has to lower the count exactly once.
void AssetStore::Enqueue(std::function<void()> work) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(Job{std::move(work)});
        ++_pending;
    }
    _wake.notify_one();
}

void AssetStore::RunAsync(std::function<void()> work, std::function<void()> done) {
    // The alive flag is captured as a shared pointer by value, so it can still be read after the
    // store is gone.
    Enqueue([this, work = std::move(work), done = std::move(done), alive = _alive]() mutable {
        work();
        _dispatcher.RunOnMain([this, alive, done = std::move(done)] {
            if (!*alive) {
                return;
            }
            FinishPending();
            done();
        });
    });
}

// Takes jobs in the order they were queued, one at a time. The work itself runs without the lock,
// so the main thread can queue more meanwhile.
void AssetStore::RunWorker() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.erase(_jobs.begin());
            // Set under the same lock that removes the job; otherwise WaitForWorker could see an
            // empty queue and return while the job still runs.
            _working = true;
        }
        job.work();
        {
            std::lock_guard lock(_mutex);
            _working = false;
        }
        _workerIdle.notify_all();
    }
}

// Waits on the worker only: the hand-backs have been posted by then but not run, so PendingCount
// can still be above zero. Destruction also releases the wait.
void AssetStore::WaitForWorker() {
    std::unique_lock lock(_mutex);
    _workerIdle.wait(lock, [this] { return _stopping || (_jobs.empty() && !_working); });
}

void AssetStore::PreloadBytes(const std::string& address) {
    if (_preloadedBytes.contains(address) || _bytesWaiters.contains(address)) {
        return;
    }
    // The empty entry marks a read in progress, which is how LoadBytesAsync knows to join it and a
    // second preload knows to do nothing.
    _bytesWaiters[address];
    ReadBytes(address, [this, address](std::optional<std::vector<std::uint8_t>> bytes) {
        std::vector<BytesCallback> waiters;
        if (auto node = _bytesWaiters.extract(address)) {
            waiters = std::move(node.mapped());
        }
        // With nobody waiting, the result is kept for the first load, even a failed one, so that
        // load is told of the failure without another read. If someone joined, the bytes go to
        // them and are not kept.
        if (waiters.empty()) {
            _preloadedBytes[address] = std::move(bytes);
        }
        for (auto& callback : waiters) {
            callback(bytes);
        }
    });
}

// Tries three sources in turn: bytes already read ahead, a read ahead still in progress, then a
// fresh read. Taking the kept bytes removes them, so they serve one load.
void AssetStore::LoadBytesAsync(const std::string& address, BytesCallback callback) {
    if (auto read = _preloadedBytes.extract(address)) {
        _dispatcher.RunOnMain([bytes = std::move(read.mapped()), callback = std::move(callback)]() mutable {
            callback(std::move(bytes));
        });
        return;
    }
    if (auto waiting = _bytesWaiters.find(address); waiting != _bytesWaiters.end() && callback) {
        waiting->second.push_back(std::move(callback));
        return;
    }
    ReadBytes(address, std::move(callback));
}

void AssetStore::ReadBytes(const std::string& address, BytesCallback callback) {
    const std::filesystem::path file = Resolve(address);
    Enqueue([this, address, file, callback = std::move(callback), alive = _alive]() mutable {
        auto bytes = ReadFile(file);
        _dispatcher.RunOnMain([this, address, alive, callback = std::move(callback), bytes = std::move(bytes)]() {
            if (!*alive) {
                return;
            }
            {
                std::lock_guard lock(_mutex);
                --_pending;
            }
            if (!bytes) {
                Log::Warning("AssetStore", "cannot read " + address);
            }
            callback(bytes);
        });
    });
}

void AssetStore::LoadTextureAsync(const std::string& address, TextureCallback callback) {
    if (auto cached = CachedTexture(address)) {
        // Even a kept texture is delivered through the dispatcher, so the callback does not run
        // inside this call and callers see the same order either way.
        _dispatcher.RunOnMain([cached, callback = std::move(callback)] {
            if (callback) {
                callback(cached);
            }
        });
        return;
    }
    // The first request for an address creates the waiter list and starts the decode; later ones
    // only add themselves to the list until the hand-back removes it.
    auto [waiters, isFirst] = _textureWaiters.try_emplace(address);
    waiters->second.push_back(std::move(callback));
    if (isFirst) {
        DecodeTexture(address);
    }
}

// The null callback still takes a place in the waiter list, and the hand-back skips it.
void AssetStore::PreloadTexture(const std::string& address) { LoadTextureAsync(address, nullptr); }

void AssetStore::DecodeTexture(const std::string& address) {
    const std::filesystem::path file = Resolve(address);
    Enqueue([this, address, file, alive = _alive] {
        // Owned by the hand-back, so it is freed even when the hand-back never runs.
        std::shared_ptr<SDL_Surface> surface(IMG_Load(file.c_str()), SDL_FreeSurface);
        const std::string error = surface ? std::string() : IMG_GetError();
        _dispatcher.RunOnMain([this, address, alive, surface, error]() {
            if (!*alive) {
                return;
            }
            {
                std::lock_guard lock(_mutex);
                --_pending;
            }
            std::shared_ptr<Texture> texture;
            if (!surface) {
                Log::Warning("AssetStore", "cannot load " + address + ": " + error);
            } else if (_backend) {
                texture = _backend->CreateTexture(surface.get());
                if (texture) {
                    _textures[address] = texture;
                }
            }
            // Taken out first, so a callback that loads the same address again starts afresh.
            std::vector<TextureCallback> waiters;
            if (auto node = _textureWaiters.extract(address)) {
                waiters = std::move(node.mapped());
            }
            for (auto& callback : waiters) {
                if (callback) {
                    callback(texture);
                }
            }
        });
    });
}

void AssetStore::FinishPending() {
    std::lock_guard lock(_mutex);
    --_pending;
}

void AssetStore::LoadImageAsync(const std::string& address, ImageCallback callback) {
    if (auto it = _images.find(address); it != _images.end()) {
        _dispatcher.RunOnMain([cached = it->second, callback = std::move(callback)] {
            if (callback) {
                callback(cached);
            }
        });
        return;
    }
    auto [waiters, isFirst] = _imageWaiters.try_emplace(address);
    waiters->second.push_back(std::move(callback));
    if (isFirst) {
        DecodeImage(address);
    }
}

void AssetStore::PreloadImage(const std::string& address) {
    LoadImageAsync(address, nullptr);
}

void AssetStore::DecodeImage(const std::string& address) {
    const std::filesystem::path file = Resolve(address);
    Enqueue([this, address, file, alive = _alive] {
        std::shared_ptr<const PixelImage> image;
        std::string error;
        if (SDL_Surface* surface = IMG_Load(file.c_str())) {
            auto pixels = std::make_shared<PixelImage>(PixelImage::FromSurface(surface));
            SDL_FreeSurface(surface);
            if (!pixels->IsEmpty()) {
                image = std::move(pixels);
            } else {
                error = "unreadable pixel format";
            }
        } else {
            error = IMG_GetError();
        }
        _dispatcher.RunOnMain([this, address, alive, image, error]() {
            if (!*alive) {
                return;
            }
            FinishPending();
            if (image) {
                _images[address] = image;
            } else {
                Log::Warning("AssetStore", "cannot load " + address + ": " + error);
            }
            std::vector<ImageCallback> waiters;
            if (auto node = _imageWaiters.extract(address)) {
                waiters = std::move(node.mapped());
            }
            for (auto& callback : waiters) {
                if (callback) {
                    callback(image);
                }
            }
        });
    });
}

// Null means not loaded so far, whether the address was never asked for, is still decoding or has
// failed.
std::shared_ptr<Texture> AssetStore::CachedTexture(const std::string& address) const {
    auto it = _textures.find(address);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace tenfold
