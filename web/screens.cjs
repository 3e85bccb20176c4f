// The game's screens at 1280 x 720 as the web check sees them: where a player taps, how each
// screen is told from the others by its pixels, and the checks of the desktop's window tests.
const { pixelsWhere } = require('./png.cjs');

const bright = (r, g, b) => r > 200 && g > 200 && b > 200;
const accentGold = (r, g, b) => r > 200 && g > 130 && g < 210 && b < 110;
const linkBlue = (r, g, b) => r < 160 && g > 140 && b > 210;
const knob = (r, g, b) => r > 130 && r < 200 && b > 140 && b < 215;
const levelBlue = (r, g, b) => r < 120 && g > 90 && g < 200 && b > 180;

const at = {
  consentYes: [793, 526], skip: [1173, 666], closeAdvert: [1186, 53],
  play: [920, 280], freeCoins: [293, 500], menuEmpty: [600, 440], moreGames: [473, 660],
  mapLevel1: [625, 322], mapPlay: [886, 620],
  joystick: [173, 546], fire: [1147, 520], lookFrom: [700, 250],
};

// Boxes as [x0, y0, x1, y1].
const box = {
  coins: [1140, 30, 1230, 80],
  // The chapter's world away from the HUD's controls and read-outs.
  world: [0, 150, 950, 450],
  ammo: [1100, 660, 1210, 700],
  // Where the joystick's knob is drawn when pushed 80 pixels up.
  knobPushed: [140, 433, 206, 500],
};

const count = (picture, [x0, y0, x1, y1], is) => pixelsWhere(picture, x0, y0, x1, y1, is);

// Which screen a picture shows, by the marks only it has; the order settles the overlaps (the
// rewarded video and the interstitial share the close button).
function classify(picture) {
  const closeButton = count(picture, [1125, 28, 1248, 78], bright) > 3000;
  if (closeButton && count(picture, [460, 250, 820, 310], accentGold) > 500) return 'rewardedVideo';
  if (closeButton) return 'advert';
  if (count(picture, [430, 140, 850, 220], accentGold) > 300 && count(picture, [0, 0, 1280, 100], bright) === 0) return 'consent';
  if (count(picture, [440, 90, 840, 160], accentGold) > 2000 && count(picture, [870, 260, 970, 300], bright) > 100) return 'menu';
  if (count(picture, [470, 20, 810, 75], bright) > 300 && count(picture, [575, 270, 680, 375], levelBlue) > 5000) return 'map';
  if (count(picture, [590, 20, 690, 80], bright) > 100 && count(picture, [1115, 545, 1180, 580], bright) > 50) return 'chapter';
  if (count(picture, [1120, 650, 1225, 685], bright) > 60) return 'intro';
  return 'other';
}

function checkConsent(picture, expect) {
  expect(count(picture, [430, 140, 850, 220], accentGold) > 300, "the consent dialog's title");
  expect(count(picture, [260, 260, 1020, 420], bright) > 1500, "the consent dialog's words");
  expect(count(picture, [260, 260, 1020, 420], linkBlue) > 150, 'the privacy link');
  expect(count(picture, [360, 495, 615, 560], bright) > 80, "the no button's caption");
  expect(count(picture, [665, 495, 920, 560], bright) > 80, "the yes button's caption");
}

function checkMenu(picture, expect) {
  expect(count(picture, [430, 60, 850, 170], accentGold) > 2000, "the menu's title");
  expect(count(picture, box.coins, bright) > 60, 'the coin balance');
  expect(count(picture, [200, 295, 390, 345], accentGold) > 150, "the player card's level");
  expect(count(picture, [720, 230, 1120, 330], bright) > 100, "the play button's caption");
  expect(count(picture, [1030, 630, 1240, 690], bright) > 50, "the exit button's caption");
}

function checkChapter(picture, expect) {
  expect(count(picture, [60, 0, 220, 70], bright) > 100, "the HUD's health read-out");
  expect(count(picture, [590, 20, 690, 80], bright) > 100, "the stage's enemy counter");
  expect(count(picture, [1115, 545, 1180, 580], bright) > 50, "the fire button's caption");
  const colours = new Set();
  for (let y = 120; y < 440; y += 4) {
    for (let x = 300; x < 940; x += 4) {
      const i = (y * picture.width + x) * 4;
      colours.add((picture.rgba[i] << 16) | (picture.rgba[i + 1] << 8) | picture.rgba[i + 2]);
    }
  }
  expect(colours.size > 200, `the world drawn in 3D (${colours.size} colours)`);
}

module.exports = { at, box, knob, classify, checkConsent, checkMenu, checkChapter };
