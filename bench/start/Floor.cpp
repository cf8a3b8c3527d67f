// Starts SDL and draws one Pango text into a 640 x 960 Cairo surface, then exits: what any app
// on this stack pays before its first frame, to compare the app's start with. It says when its
// frame is drawn as the app does with --trace-frames.
#include <SDL.h>
#include <pango/pangocairo.h>

#include <stdio.h>

int main() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string("Sans 28");
    pango_layout_set_font_description(layout, fd);
    pango_layout_set_text(layout, "Left today 12.5", -1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 40, 40);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(s);
    fputs("floor: frame 1\n", stderr);
    fflush(stderr);
    pango_font_description_free(fd);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    SDL_Quit();
    return 0;
}
