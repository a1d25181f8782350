// The keys the viewer answers, read through getch.
#pragma once

namespace brixview {

enum class ViewerKey { quit, page_up, page_down, home, end, up, down, left, right, other };

// Waits for the next key: PgUp, PgDn, Home, End and the arrows; Esc or q quit (and so does
// the end of a headless run's input, which getch reports as Esc); Space is PgDn.
ViewerKey read_viewer_key();

}  // namespace brixview
