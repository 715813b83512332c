// The plain-text path, the prompts with the typed-number field, the key wait
// and the screen clears.
#include "framework/framework.h"

namespace fw {
namespace {

struct PromptTexts {
    Str raise{"^"}, full_stop{"．"};
    Str number_prompt{"番号を入力して下さい。"}, field_label{"入力"};
    Str next_step{"次のステップは１を入力。"}, any_key{"何かキーを押して下さい。"};
    Str backspace = Str::from_bytes(std::string(1, pf::key::kBackspace));
    Str clear = Str::from_bytes(std::string(1, pf::key::kClear));
    Str enter = Str::from_bytes(std::string(1, pf::key::kEnter));
    Str lowest{"-"}, highest{"9"}, slash{"/"};
    // The two symbol tables: one-byte keys and the characters shown for them.
    Str henk1{" XYABCDEFGHIJKLMNOPQRSTUVWZ"};
    Str henk2{"　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ"};
    Str henk{" 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:"};
    Str henk3{"　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△："};
    // The keys of KEY_TO_FUNCTION, numbered from 1.
    Str function_keys[10] = {"Q", "W", "E", "R", "T", "@", "I", "[", "]", "S"};
};
const PromptTexts& pt() {
    static const PromptTexts t;
    return t;
}

}  // namespace

// --- plain text --------------------------------------------------------------

void Framework::CONVERT_SYMBOL() {
    const PromptTexts& t = pt();
    HENK1_S = t.henk1;
    HENK2_S = t.henk2;
    HENK_S = t.henk;
    HENK3_S = t.henk3;
    N1 = PF_INSTR(HENK1_S, B_S);
    if (N1 != 0) B_S = PF_KMID(HENK2_S, N1, 1);
    N = PF_INSTR(HENK_S, B_S);
    if (N != 0) B_S = PF_KMID(HENK3_S, N, 1);
}

void Framework::DRAW_PLAIN_TEXT() {
    const PromptTexts& t = pt();
    STRIP_SPACES();
    LE = PF_KLEN(A_S);
    XT = X;
    PF_SET_FONT_BOLD(-1);
    I = 1;
    do {
        B_S = PF_KMID(A_S, I, 1);
        if (B_S == t.raise) {
            JYOU = 1;
        } else {
            if (JYOU != 1) {
                CONVERT_SYMBOL();
            } else {
                JYOU = 0;
            }
            L = PF_LEN(B_S) == 1 ? 4 : 0;
            // The full stop stands in the gap before the next character.
            if (B_S == t.full_stop) XT = XT - 4;
            PF_SYMBOL(XT, Y - L, B_S, 1, 1, CCC1);
            if (B_S == t.full_stop) XT = XT - 12;
            XT = XT + 16;
        }
        I = I + 1;
    } while (I <= LE);
}

void Framework::SHOW_PLAIN_TEXT() {
    for (;;) {
        LEM = PF_KLEN(AA_S);
        if (LEM == 0) return;
        A_S = PF_KLEFT(AA_S, 1);
        AA_S = PF_KRIGHT(AA_S, LEM - 1);
        if (A_S == pt().raise) {
            JYOU = 1;
            continue;
        }
        DRAW_PLAIN_TEXT();
        X = XT;
    }
}

// --- prompts and the typed-number field -----------------------------------------

void Framework::ASK_NUMBER() {
    CCC1 = 0;
    X = KAIX - 240;
    Y = KAIY;
    AA_S = pt().number_prompt;
    SHOW_PLAIN_TEXT();
    INPUT_ANSWER();
    PARSE_ANSWER();
}

void Framework::CLEAR_ANSWER_ROW() { PF_LINE(KAIX - 240, KAIY - 8, 1, 1056, 50, 15, 2, 15, 7); }

void Framework::ASK_AT_STATUS_LINE() {
    CCC1 = 0;
    X = 16;
    Y = 666;
    SHOW_PLAIN_TEXT();
    INPUT_ANSWER();
    PARSE_ANSWER();
}

void Framework::CLEAR_STATUS_LINE() { PF_LINE(0, 657, 0, 992, 720, 15, 2, 15, 7); }

void Framework::show_prompt_box_and_wait(float x2, float text_x) {
    CCC0 = CCC1;
    DR = PF_GET_DRAW_WIDTH();
    PF_SET_DRAW_WIDTH(3);
    PF_LINE(text_x - 32, 657, 0, x2, 693, 13, 2, 4, 15);
    CCC1 = 9;
    X = text_x;
    Y = 666;
    SHOW_PLAIN_TEXT();
    do {
        I_S = PF_INKEY();
    } while (I_S.empty());
}

void Framework::SHOW_KEY_BUTTON() {
    show_prompt_box_and_wait(496, 48);
    CLEAR_KEY_BUTTON();
}

void Framework::CLEAR_KEY_BUTTON() {
    PF_LINE(0, 657, 0, 992, 720, 15, 2, 15, 7);
    CCC1 = CCC0;
    PF_SET_DRAW_WIDTH(DR);
}

void Framework::ASK_NEXT_STEP() {
    DR = PF_GET_DRAW_WIDTH();
    PF_SET_DRAW_WIDTH(2);
    PF_LINE(96, 639, 0, 400, 675, 13, 2, 12, 15);
    CCC1 = 9;
    X = 128;
    Y = 648;
    AA_S = pt().next_step;
    SHOW_PLAIN_TEXT();
    // The field's text leaves DR alone, but keep the width of our own caller.
    const float width = DR;
    INPUT_ANSWER();
    PARSE_ANSWER();
    PF_LINE(KAIX - 48, KAIY - 9, 1, 160, 27, 15, 2, 15, 7);
    PF_LINE(96, 639, 0, 400, 675, 15, 2, 15, 7);
    DR = width;
    PF_SET_DRAW_WIDTH(DR);
}

void Framework::INPUT_ANSWER() {
    XX = KAIX;
    YY = KAIY;
    AINP_S = Str();
    CCC1 = 0;
    X = XX - 48;
    Y = YY;
    AA_S = pt().field_label;
    SHOW_PLAIN_TEXT();
    INPUT_ANSWER_LOOP();
    PF_LINE(KAIX - 48, KAIY - 8, 1, 240, 30, 15, 2, 15, 7);
}

void Framework::INPUT_ANSWER_LOOP() {
    const PromptTexts& t = pt();
    for (;;) {
        PF_CIRCLE(XX + 8, YY + 8, 4, 5, 0, 0, 1, 0, 1);
        I_S = PF_INKEY();
        if (I_S.empty()) {
            PF_CIRCLE(XX + 8, YY + 8, 4, 15, 0, 0, 1, 0, 1);
            continue;
        }
        // The length is tested before the key is looked at: the key after a
        // tenth character, whatever it is, clears the entry.
        if (I_S == t.backspace || I_S == t.clear || PF_KLEN(AINP_S) > 9) {
            // From half a cell before the field: a full stop typed first is
            // echoed 4 left of it.  The label ends a cell before the field.
            PF_LINE(KAIX - 8, KAIY - 8, 1, 200, 30, 15, 2, 15, 7);
            AINP_S = Str();
            XX = KAIX;
            YY = KAIY;
            I_S = Str();
            continue;
        }
        if (I_S == t.enter) {
            PF_CIRCLE(XX + 8, YY + 8, 4, 15, 0, 0, 1, 0, 1);
            return;
        }
        if (!(I_S < t.lowest) && !(t.highest < I_S)) {
            PF_CIRCLE(XX + 8, YY + 8, 4, 15, 0, 0, 1, 0, 1);
            CCC1 = 5;
            A_S = I_S;
            X = XX;
            Y = YY;
            DRAW_PLAIN_TEXT();
            XX = XT;
            AINP_S = AINP_S + I_S;
        }
    }
}

void Framework::PARSE_ANSWER() {
    LEM = PF_KLEN(AINP_S);
    N = PF_KINSTR(AINP_S, pt().slash);
    if (N == 0) {
        AINP = PF_VAL(AINP_S);
        return;
    }
    A_S = PF_KLEFT(AINP_S, N - 1);
    B_S = PF_KRIGHT(AINP_S, LEM - N);
    // A typo such as "2/0" or "/" is no answer rather than a failure: 0 is
    // outside every menu's range and means "go on" in a drill.
    const float divisor = PF_VAL(B_S);
    AINP = divisor == 0 ? 0 : PF_VAL(A_S) / divisor;
}

// --- key wait and screen clears -------------------------------------------------

void Framework::WAIT_ANY_KEY() {
    AA_S = pt().any_key;
    show_prompt_box_and_wait(400, 128);
    PF_LINE(0, 657, 0, 400, 693, 15, 2, 15, 7);
    CCC1 = CCC0;
    PF_SET_DRAW_WIDTH(DR);
}

void Framework::CLEAR_WORK_AREA() { PF_LINE(0, 54, 0, 1440, 900, 15, 2, 15, 7); }

void Framework::CLEAR_ANSWER_BAND() {
    X = KAIX + 80;
    Y = KAIY - 72;
    PF_LINE(X, Y, 1, 1440, 90, 15, 2, 15, 7);
}

void Framework::REFRESH_NUMBER_STRINGS() {
    I = 1;
    do {
        T_SA(I) = number_text(T_A(I));
        I = I + 1;
    } while (I <= 80);
    I = 1;
    do {
        F_SA(I) = number_text(F_A(I));
        I = I + 1;
    } while (I <= 40);
}

void Framework::KEY_TO_FUNCTION() {
    for (int k = 0; k < 10; ++k) {
        if (I_S == pt().function_keys[k]) {
            FKIG = 1;
            HHKIG = static_cast<float>(k + 1);
            return;
        }
    }
    FKIG = 0;
}

}  // namespace fw
