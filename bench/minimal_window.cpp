// The baseline of the viewer's start-up benchmark: the least an SDL2 program
// does to show a frame. It opens a window of the viewer's size (640 x 480 at
// the same integer scale), fills it with the red of the viewer's Quit button
// (AA0000), shows it through the window's own surface (no renderer, no
// OpenGL) and waits until it is closed.
#include <SDL.h>

#include <algorithm>

int main(int, char**) {
    // The window's own surface, shown by the X server directly: without this
    // SDL would draw the surface through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect bounds{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
    const int scale = std::max(1, std::min({2, bounds.w / 640, bounds.h / 480}));
    SDL_Window* window = SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale, 0);
    if (window == nullptr) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xAA, 0, 0));
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
