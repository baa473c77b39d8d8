#include "bosses/boss_picture_rows.h"

// clang-format off
// A shaded blob that widens towards the bottom, lit from the upper left.
const BossPictureRows kSlimePicture = {{
    "                                  i:,,:iuXCZd                     ",
    "                              vli::::iiluxXUL0mdh                 ",
    "                           xuvlliiiiilvvuzXUJL0ZqdhM              ",
    "                         zxuvvllllllvvuxxzYUJLQOmqdkoW            ",
    "                       XzzxuuuvvvvvuuuxzzXYUJLQOZwpbhoWB          ",
    "                      YXXzxxxuuuuuuxxzzXXYUJCLQOZwqdkhoWB         ",
    "                     UYYXXzzzxxxxxzzzXXYYUJCLQ0OZwqdbhoM8@        ",
    "                    JUUYYXXXz@@@@@@@XYYUUJC@@@@@@@qdbhaM8@@       ",
    "                   CCJUUUYYY@@@@@@@@@UUJJC@@@@@@@@@dkhaM8B@@      ",
    "                  QLCCJJUUUUU@@@@@@@JJJCLLQ@@@@@@@dbkhoM8B@@@     ",
    "                  QQLLCCJJJJJJJJJJJJCCLLQQ0OOZmwqpdbhaoW8@@@@     ",
    "                 O0QQLLLCCCCCCCCCCCCLLQQ00OZZmwqpdbkhoMWB@@@@@    ",
    "                 OO00QQQLLLLLLLLLL@@@@@@@@@@@wqpdbkhaoW8B@@@@@    ",
    "                 ZZOO000QQQQQQQQQQQ000OOZZmwwqpdbkhaoMWB@@@@@@    ",
    "                wmmZZOOO00000000000OOOZZmmwqqpdbkhaoMW8@@@@@@@@   ",
    "                qwwmmZZZOOOOOOOOOOZZZZmmwwqppdbkhaoMW8B@@@@@@@@   ",
    "                pqqwwmmmZZZZZZZZZZmmmwwwqppdbbkhaoMW8B@@@@@@@@@   ",
    "                  dppqqwwwmmmmmmmmwwwqqppddbkhaoMW8B@@@@@@@@@     ",
}};

// A pointed, drop-shaped head, shaded with # and %; two empty rows above it.
const BossPictureRows kEncounterPicture = {{
    "",
    "",
    "                                       ##                                      ",
    "                                      #%%#                                     ",
    "                                     #%%%%#                                    ",
    "                                    #%%%%%%#                                   ",
    "                                   #%%%%%%%%#                                  ",
    "                                 ##%%%%%%%%%%##                                ",
    "                                #%%%%%%%%%%%%%%#                               ",
    "                               #%%( o )%%( o )%%#                              ",
    "                             #%%%%%%%%%%%%%%%%%%%%#                            ",
    "                            #%%%%%%%%%%%%%%%%%%%%%%#                           ",
    "                           #%%%\\================/%%%#                          ",
    "                           #%%%%\\______________/%%%%#                          ",
    "                            #%%%%%%%%%%%%%%%%%%%%%%#                           ",
    "                             ##%%%%%%%%%%%%%%%%%%##                            ",
    "                               ###%%%%%%%%%%%%###                              ",
    "                                  ############                                 ",
}};

// A monitor showing binary digits, on a cabinet of buttons and a grille.
const BossPictureRows kMonitorPicture = {{
    "                                                          ",
    "                            .--------------------.        ",
    "                            | .----------------. |        ",
    "                            | |   0110100111   | |        ",
    "                            | |   1001011010   | |        ",
    "                            | |   0111001101   | |        ",
    "                            | |   1100110001   | |        ",
    "                            | '----------------' |        ",
    "                            |____________________|        ",
    "                             |  (OO) (OO) (OO)  |         ",
    "                             |  (OO) (OO) (OO)  |         ",
    "                             |  ______________  |         ",
    "                             | |xxxxxxxxxxxxxx| |         ",
    "                             | |xxxxxxxxxxxxxx| |         ",
    "                             | |xxxxxxxxxxxxxx| |         ",
    "                             |  ~~~~~~~~~~~~~~  |         ",
    "                            _|__________________|_        ",
    "                            [____________________]        ",
}};

// A round-eyed head above the shoulders, a thin blade raised at the upper right.
const BossPictureRows kDoctorPicture = {{
    "                                                              /                ",
    "                                                             /|                ",
    "                                .-\"\"\"\"\"\"\"\"-.                //                 ",
    "                              .'  ________  '.             //                  ",
    "                             /   /        \\   \\           //                   ",
    "                            |   ( () )( () )   |         //                    ",
    "                            |    '--'  '--'    |        //                     ",
    "                            |        /\\        |       //                      ",
    "                             \\      '--'      /   ____//                       ",
    "                              \\   .======.   /   |___|                         ",
    "                               '.  '----'  .'      ||                          ",
    "                                 '-.____.-'       //                           ",
    "                              ____|      |____   //                            ",
    "                          .-''    \\      /    ''-//                            ",
    "                        .'         \\    /       //.                            ",
    "                    .-'      |      \\__/      |/    \\                          ",
    "                  .'         |   [+] ||       |      \\                         ",
    "                /'           |       ||       |       \\                        ",
}};

// A head above a narrow neck and a wide body.
const BossPictureRows kReaperPicture = {{
    "                                  _.-----._                               ",
    "                                .'  .   .  '.                             ",
    "                               /   (@) (@)   \\                            ",
    "                              |   .--\"\"\"--.   |                           ",
    "                              |  /vvvvvvvvv\\  |                           ",
    "                               \\ \\^^^^^^^^^/ /                            ",
    "                                '.'-------'.'                             ",
    "                                  '-.___.-'                               ",
    "                                    |   |                                 ",
    "                                    |:::|                                 ",
    "                            ___.---'     '---.___                         ",
    "                       _.--'   \\\\           //  '--._                     ",
    "                     .'   .-.   \\\\   ___   //  .-.   '.                   ",
    "                    /    (   )   \\\\ (___) //  (   )    \\                  ",
    "                  /       '-'     \\\\_____//    '-'        \\               ",
    "                  |   |            |:::::|           |   \\                ",
    "                  |   |   .--.     |:::::|    .--.   |    \\               ",
    "                  |___|__(____)____|_____|___(____)__|_____\\              ",
}};

// A figure at the right holding a long blade that slants up to the left.
const BossPictureRows kMysticGuardianPicture = {{
    "                      \\\\                                                       ",
    "                       \\\\                                                      ",
    "                        \\\\                                                     ",
    "                         \\\\                                                    ",
    "                          \\\\                          .-\"\"\"-.                  ",
    "                           \\\\                        /  _ _  \\                 ",
    "                            \\\\                       | (o|o) |                 ",
    "                             \\\\                       \\  -  /                  ",
    "                              \\\\                    __.'---'.__                ",
    "                               \\\\                 .'  \\  |  /  '.              ",
    "                                \\\\   ___         /  \\  \\ | /  / \\              ",
    "                                 \\\\ |___|-------(    |  \\|/  |  )              ",
    "                                  \\\\/  /         \\   |   V   |  /              ",
    "                                   |__|           \\  |_______|  /              ",
    "                                                   '-|   |   |-'               ",
    "                                                     |   |   |                 ",
    "                                                     |   |   |                 ",
    "                                                    /___/ \\___\\                ",
}};

// A figure whose wings spread across the whole width.
const BossPictureRows kFallenPicture = {{
    "__                                                                           __",
    "\\ '--._                                                                 _.--' /",
    " \\     '--._                        .---.                         _.--'     /  ",
    "  '.        '--._                  / o o \\                   _.--'        .'   ",
    "    \\   \\\\       '--._             \\  ^  /              _.--'       //   /     ",
    "     '.  \\\\  \\\\       '--.__     .--'---'--.     __.--'       //  //  .'       ",
    "       \\  \\\\  \\\\  \\\\        '-._/  \\     /  \\_.-'        //  //  //  /         ",
    "        '. \\\\  \\\\  \\\\  \\\\      /    \\   /    \\      //  //  //  // .'          ",
    "          \\ \\\\  \\\\  \\\\  \\\\    |  |   \\ /   |  |    //  //  //  // /            ",
    "           '.\\\\  \\\\  \\\\  \\\\   |  |    V    |  |   //  //  //  //.'             ",
    "             '-.__\\\\__\\\\__\\\\  |  |  .---.  |  |  //__//__//__.-'               ",
    "                        \\\\ \\  \\  |  |   |  |  /  / //                          ",
    "                         \\\\ \\  \\_|  |   |  |_/  / //                           ",
    "                          \\\\ '-. |  |   |  | .-' //                            ",
    "                           '-._ \\|  |   |  |/ _.-'                             ",
    "                               '-|  |   |  |-'                                 ",
    "                                 |__|   |__|                                   ",
    "                                 /__\\   /__\\                                   ",
}};

// clang-format on
