// The terminal's runtime items, defined in screen.asm: the screen strings a program displays
// and the cursor position items.
#pragma once
#include <stdint.h>

extern "C" {
// The names are arrays of unknown bound, so each stands for the address of its label and sizeof
// cannot be applied. A pointer declaration would instead load the first eight bytes stored there
// as an address.
extern uint8_t v_ClearScreen[], v_Cursor[];
extern uint8_t v_TopLeft[], v_TopRight[], v_BottomLeft[], v_BottomRight[], v_Line[], v_Bar[];
extern uint8_t v_Cross[], v_MiddleLeft[], v_MiddleRight[], v_MiddleBottom[], v_MiddleTop[];
extern uint8_t v_DefaultFG[], v_BlackFG[], v_RedFG[], v_GreenFG[], v_YellowFG[], v_BlueFG[];
extern uint8_t v_MagentaFG[], v_CyanFG[], v_LightGreyFG[], v_DarkGreyFG[], v_LightRedFG[];
extern uint8_t v_LightGreenFG[], v_LightYellowFG[], v_LightBlueFG[], v_LightMagentaFG[];
extern uint8_t v_LightCyanFG[], v_WhiteFG[];
extern uint8_t v_DefaultBG[], v_BlackBG[], v_RedBG[], v_GreenBG[], v_YellowBG[], v_BlueBG[];
extern uint8_t v_MagentaBG[], v_CyanBG[], v_LightGreyBG[], v_DarkGreyBG[], v_LightRedBG[];
extern uint8_t v_LightGreenBG[], v_LightYellowBG[], v_LightBlueBG[], v_LightMagentaBG[];
extern uint8_t v_LightCyanBG[], v_WhiteBG[];
extern uint8_t v_ResetAll[], v_Bold[], v_Dim[], v_Underlined[], v_Blink[], v_Reverse[];
extern uint8_t v_Hidden[], v_ResetBold[], v_ResetDim[], v_ResetUnderlined[], v_ResetBlink[];
extern uint8_t v_ResetReverse[], v_ResetHidden[], v_HideCursor[], v_ShowCursor[];
// C linkage leaves these names unmangled, so they must match the assembly labels exactly. The
// linker compares the name alone, so a wrong type here goes unreported.
extern uint8_t Row9[], Col9[], RowX[], ColX[];
}
