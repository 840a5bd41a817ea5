#include "kit/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kit {

namespace {

constexpr int kAudioRate = 44100;

// Events are polled at this interval while waiting. SDL's own blocking wait
// wakes itself with an X event sent over a second connection to the window;
// with the window drawn through its own surface, one such event could reach
// the window after it was destroyed, and Xlib ends the program at the quit
// (exit code 1, "BadWindow").
constexpr Uint64 kPollIntervalMs = 10;

// The speaker: a square wave of the current frequency, silent at 0. The audio
// thread reads the frequency; the program sets it.
struct Speaker {
    std::atomic<int> hz{0};
    double phase = 0;

    static void Fill(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<Speaker*>(userdata);
        auto* out = reinterpret_cast<Sint16*>(stream);
        int samples = len / static_cast<int>(sizeof(Sint16));
        int hz = self->hz.load();
        for (int i = 0; i < samples; ++i) {
            if (hz <= 0) {
                out[i] = 0;
                continue;
            }
            out[i] = self->phase < 0.5 ? 6000 : -6000;
            self->phase += static_cast<double>(hz) / kAudioRate;
            if (self->phase >= 1.0) self->phase -= 1.0;
        }
    }
};

// Whether the machine shows a way to play sound: an audio driver named by
// the user, an ALSA playback device, or a sound server's socket (PulseAudio,
// PipeWire). Without one, opening the audio device only makes the sound
// library fill the terminal with its complaints ("ALSA lib ... cannot find
// card"), so the speaker stays silent and audio is never started.
bool MachineHasSound() {
    namespace fs = std::filesystem;
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (set("SDL_AUDIODRIVER") || set("PULSE_SERVER")) return true;
    std::error_code error;
    if (fs::is_directory("/dev/snd", error)) {
        for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("pcmC") && name.ends_with("p")) return true;
        }
    }
    if (set("XDG_RUNTIME_DIR")) {
        const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
        for (const char* server : {"/pulse/native", "/pipewire-0"}) {
            if (fs::exists(runtime + server, error)) return true;
        }
    }
    return false;
}

std::optional<uint8_t> ExtendedScan(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return scan::kUp;
        case SDLK_DOWN:
            return scan::kDown;
        case SDLK_LEFT:
            return scan::kLeft;
        case SDLK_RIGHT:
            return scan::kRight;
        case SDLK_HOME:
            return scan::kHome;
        case SDLK_END:
            return scan::kEnd;
        case SDLK_PAGEUP:
            return scan::kPageUp;
        case SDLK_PAGEDOWN:
            return scan::kPageDown;
        case SDLK_INSERT:
            return scan::kInsert;
        case SDLK_DELETE:
            return scan::kDelete;
        default:
            break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<uint8_t>(scan::kF1 + (key - SDLK_F1));
    if (key == SDLK_F11) return scan::kF11;
    if (key == SDLK_F12) return scan::kF12;
    return std::nullopt;
}

std::optional<uint8_t> ControlCode(SDL_Keycode key, Uint16 mod) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        default:
            break;
    }
    if ((mod & KMOD_CTRL) && key >= SDLK_a && key <= SDLK_z) {
        return static_cast<uint8_t>(key - SDLK_a + 1);
    }
    return std::nullopt;
}

bool InFrame(int x, int y) { return Frame::Contains(x, y); }

}  // namespace

struct SdlDisplay::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool has_frame = false;
    int scale = 0;
    std::vector<Uint32> pixels = std::vector<Uint32>(kScreenWidth * kScreenHeight);
    std::deque<InputEvent> pending;
    SDL_AudioDeviceID audio = 0;
    bool audio_failed = false;
    Speaker speaker;

    void Redraw() {
        if (!has_frame) return;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    // The viewer starts only SDL's video; the audio is started at the first
    // tone, on a machine that has sound.
    bool StartAudio() {
        if (audio != 0) return true;
        if (audio_failed) return false;
        if (!MachineHasSound() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            audio_failed = true;
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kAudioRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Speaker::Fill;
        want.userdata = &speaker;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio == 0) {
            audio_failed = true;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(audio, 0);
        return true;
    }

    // Turns one SDL event into input events on `pending`.
    void Translate(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                pending.push_back(InputEvent::Quit());
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Redraw();
                break;
            case SDL_MOUSEMOTION:
                // Logical coordinates; outside the frame (a letterbox) they
                // are clamped to its edge.
                pending.push_back(InputEvent::Move(std::clamp(e.motion.x, 0, kScreenWidth - 1),
                                                   std::clamp(e.motion.y, 0, kScreenHeight - 1)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
                    break;
                if (!InFrame(e.button.x, e.button.y)) break;
                MouseButton b =
                    e.button.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
                pending.push_back(e.type == SDL_MOUSEBUTTONDOWN
                                      ? InputEvent::Down(e.button.x, e.button.y, b)
                                      : InputEvent::Up(e.button.x, e.button.y, b));
                break;
            }
            case SDL_KEYDOWN: {
                if (auto code = ControlCode(e.key.keysym.sym, e.key.keysym.mod)) {
                    pending.push_back(InputEvent::Key(*code));
                } else if (auto scan_code = ExtendedScan(e.key.keysym.sym)) {
                    pending.push_back(InputEvent::ExtendedKey(*scan_code));
                }
                // Printable keys arrive as text input.
                break;
            }
            case SDL_TEXTINPUT:
                for (const char* p = e.text.text; *p; ++p) {
                    auto c = static_cast<uint8_t>(*p);
                    if (c >= 32 && c < 127) pending.push_back(InputEvent::Key(c));
                }
                break;
            default:
                break;
        }
    }
};

SdlDisplay::SdlDisplay(SdlDisplayOptions options) : options_(std::move(options)) {}

SdlDisplay::~SdlDisplay() { Close(); }

int SdlDisplay::scale() const { return state_ ? state_->scale : 0; }

bool SdlDisplay::Open(std::string& reason) {
    if (state_) return true;
    const char* x_display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    bool has_display = (x_display && *x_display) || (wayland && *wayland);
    if (!has_display && !(wanted && *wanted)) {
        // Nothing to connect to: say so without letting SDL try every driver
        // (and print its own complaints).
        reason = "no display found: DISPLAY is not set";
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no display found: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; accept
    // them only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (!driver || (invisible && !(wanted && std::strcmp(wanted, driver) == 0))) {
        SDL_Quit();
        if (!has_display) {
            reason = "no display found: DISPLAY is not set";
        } else if (x_display && *x_display) {
            reason = std::string("no display found: cannot open display ") + x_display;
        } else {
            reason = "no display found";
        }
        return false;
    }
    auto state = std::make_unique<State>();
    SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
    int scale = std::min({options_.max_scale, bounds.w / kScreenWidth, bounds.h / kScreenHeight});
    state->scale = std::max(1, scale);
    state->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, kScreenWidth * state->scale,
                                     kScreenHeight * state->scale, SDL_WINDOW_HIDDEN);
    // The frame is drawn by SDL's software renderer into the window's own
    // surface, which the X server shows directly: no OpenGL driver is loaded
    // (and compiled) at start, which made the first frame several times
    // slower. The picture is the same: the 640 x 480 frame scaled by whole
    // pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (state->window)
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (state->renderer) {
        SDL_RenderSetLogicalSize(state->renderer, kScreenWidth, kScreenHeight);
        SDL_RenderSetIntegerScale(state->renderer, SDL_TRUE);
        state->texture =
            SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    }
    if (!state->texture) {
        reason = std::string("cannot open a window: ") + SDL_GetError();
        if (state->renderer) SDL_DestroyRenderer(state->renderer);
        if (state->window) SDL_DestroyWindow(state->window);
        SDL_Quit();
        return false;
    }
    SDL_ShowWindow(state->window);
    SDL_StartTextInput();
    state_ = std::move(state);
    return true;
}

void SdlDisplay::Close() {
    if (!state_) return;
    if (state_->audio != 0) {
        SDL_CloseAudioDevice(state_->audio);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_DestroyTexture(state_->texture);
    SDL_DestroyRenderer(state_->renderer);
    SDL_DestroyWindow(state_->window);
    state_.reset();
    SDL_Quit();
}

void SdlDisplay::Present(const Frame& frame, const Palette& palette) {
    if (!state_) return;
    Uint32 colours[16];
    for (int i = 0; i < 16; ++i) {
        Rgb c = EgaToRgb(palette[i]);
        colours[i] = 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    }
    const std::vector<uint8_t>& indices = frame.pixels();
    for (size_t i = 0; i < indices.size(); ++i) state_->pixels[i] = colours[indices[i] & 15];
    SDL_UpdateTexture(state_->texture, nullptr, state_->pixels.data(),
                      kScreenWidth * static_cast<int>(sizeof(Uint32)));
    state_->has_frame = true;
    state_->Redraw();
}

void SdlDisplay::SetFullScreen(bool on) {
    Display::SetFullScreen(on);
    if (!state_) return;
    // The renderer's logical size and whole-number scale centre the frame
    // with black borders.
    SDL_SetWindowFullscreen(state_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state_->Redraw();
}

void SdlDisplay::SetTitle(const std::string& title) {
    Display::SetTitle(title);
    if (!state_) return;
    // X converts a title by the C library's character set: in the "C" locale
    // a title beyond ASCII ("Quindar — updated ...") reaches only WM_NAME,
    // garbled, and the _NET_WM_NAME window managers show keeps the old one.
    // Such a title is converted as UTF-8.
    const bool beyond_ascii =
        std::any_of(title.begin(), title.end(), [](char c) { return (c & 0x80) != 0; });
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    if (beyond_ascii) std::setlocale(LC_CTYPE, "C.UTF-8");
    SDL_SetWindowTitle(state_->window, title.c_str());
    if (beyond_ascii) std::setlocale(LC_CTYPE, previous.c_str());
}

void SdlDisplay::SetPointerVisible(bool visible) {
    if (state_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlDisplay::Sound(int hz) {
    if (!state_ || !state_->StartAudio()) return;
    state_->speaker.hz.store(hz);
}

void SdlDisplay::NoSound() {
    if (state_) state_->speaker.hz.store(0);
}

void SdlDisplay::Delay(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

std::optional<InputEvent> SdlDisplay::WaitEvent(int timeout_ms) {
    if (!state_) return std::nullopt;
    Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(0, timeout_ms));
    while (state_->pending.empty()) {
        SDL_Event e;
        Uint64 now = SDL_GetTicks64();
        const bool got = SDL_PollEvent(&e) != 0;
        if (!got && now < deadline) {
            SDL_Delay(static_cast<Uint32>(std::min<Uint64>(deadline - now, kPollIntervalMs)));
        }
        if (!got) {
            if (SDL_GetTicks64() >= deadline) return std::nullopt;
            continue;
        }
        state_->Translate(e);
    }
    InputEvent event = state_->pending.front();
    state_->pending.pop_front();
    return event;
}

}  // namespace kit
