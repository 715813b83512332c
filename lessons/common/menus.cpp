#include "lessons/common/menus.h"

namespace lessons {

void LessonBase::draw_menu_panel(const MainMenu& menu) {
    CLEAR_WORK_AREA();
    clear_screen();
    PF_LINE(22, 10, 1, 1320, 600, 15, 2, 10, 15);
    // The program's name as it is spelt: through the lesson text its letters
    // would be read as mathematics (a script l, an italic a).  Each character
    // is set as the header's text sets a plain one of its width.
    show_text_at(264, 30, 15, "＜");
    PF_SET_FONT_NAME("ゴシック");
    PF_SET_FONT_SIZE(16);
    PF_SET_FONT_BOLD(1);
    for (float k = 1; k <= PF_KLEN(TITLE_S); k = k + 1) {
        const Str c = PF_KMID(TITLE_S, k, 1);
        const bool wide = PF_LEN(c) == 2;
        PF_SYMBOL(X, 30, c, wide ? 2 : 3, 3, 15);
        X = X + (wide ? 34 : 27);
    }
    PF_SET_FONT_BOLD(0);
    show_text_at(X, 30, 15, "　メニュー＞");
    for (std::size_t k = 0; k < menu.rows.size(); ++k) {
        show_text_at(44, 120 + 60 * static_cast<float>(k), k % 2 == 0 ? 13 : 15, menu.rows.begin()[k].text);
    }
}

void LessonBase::run_main_menu(const MainMenu& menu) {
    const float last = static_cast<float>(menu.rows.size());
    for (;;) {
        draw_menu_panel(menu);
        if (menu.prompt_written_twice) {
            CCC1 = 0;
            X = KAIX - 240;
            Y = KAIY;
            AA_S = "番号を入力して下さい。";
            SHOW_PLAIN_TEXT();
        }
        asking_menu_ = true;
        ASK_NUMBER();
        asking_menu_ = false;
        CLEAR_ANSWER_ROW();
        float number = 1;
        for (const MenuRow& row : menu.rows) {
            if (row.kind == MenuRow::END && AINP == number) PF_END();
            number = number + 1;
        }
        if (AINP < 1 || AINP > last) continue;
        clear_screen();
        const std::int32_t k = pf::to_int_saturated(PF_VAL(AINP_S));
        const MenuRow* row = k >= 1 && k <= static_cast<std::int32_t>(last) ? &menu.rows.begin()[k - 1] : nullptr;
        if (row != nullptr && row->kind == MenuRow::AGAIN) BACK_TO_MAIN_MENU();
        if (row == nullptr || row->kind != MenuRow::SECTION) row = menu.rows.begin();
        run_section(*row->section);
        return;
    }
}

void LessonBase::run_section(const Section& section) {
    if (section.aims.size() > 0) show_aims(section.aims);
    const float last = static_cast<float>(section.items.size() + 1);
    for (;;) {
        AA_S = section.items_line;
        asking_menu_ = true;
        ASK_AT_STATUS_LINE();
        asking_menu_ = false;
        SENTAKU = AINP;
        if (section.ainp_to_10) AINP = 10;
        CLEAR_STATUS_LINE();
        // Tested on the exact value, then rounded: 3/2 chooses item 2.
        if (SENTAKU < 1 || SENTAKU > last) continue;
        const std::int32_t k = pf::to_int_saturated(SENTAKU);
        if (k >= static_cast<std::int32_t>(last)) return;
        const MenuItem& item = section.items.begin()[k - 1];
        if (item.plain != nullptr) {
            (this->*item.plain)();
        } else {
            (this->*item.numbered)(k);
        }
    }
}

void LessonBase::show_aims(std::initializer_list<const char*> aims) {
    clear_screen();
    XI1 = 44;
    YI1 = 240;
    put_text(XI1, YI1, 3, "<めあて>");
    for (const char* aim : aims) text_on_new_line(65, 0, aim);
}

}  // namespace lessons
