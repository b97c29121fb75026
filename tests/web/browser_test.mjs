// browser_test.mjs -- the web page (build-web/site/) in a real browser:
// Debian's chromium, headless, driven by puppeteer-core, the site served by
// a small static server of this script on a free localhost port.
//
//   node browser_test.mjs --list
//   node browser_test.mjs --group NAME --site DIR --cal ZARIMEK-CAL
//
// Each group is a CTest test of its own (web.<group>, tests/web/CMakeLists.txt):
//   months    a table of months whose cells equal `zarimek-cal --json`
//   record    the ?date= record: every field of the JSON day, in the words
//   find      a table of expressions whose days equal `zarimek-cal --find`
//   sky       &place= and the chooser: the times of `zarimek-cal --place`
//             (libnova) within a minute, most to the minute
//   offline   the second visit renders the month with the server gone
//   install   the manifest and its icons; chromium finds the page installable
//   axe       axe-core finds no serious or critical violation
//   print     the print stylesheet puts the month on one landscape page
//   keyboard  every control by keyboard: the days, the months, the record
//   range     outside 1870-2100 and for a bad address, one line says so
//   today     with the browser's clock set: today's month, today marked, 今月
//   speed     first paint and month change, measured and printed (not asserted)
// The browser: $ZARIMEK_CHROMIUM, else `chromium` on PATH; its sandbox is
// turned off only when this runs as root (it refuses to start otherwise).
// The last line is the verdict, "N passed, N failed".
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, readFileSync, statSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const GROUPS = ["months", "record", "find", "sky", "offline", "install", "axe", "print", "keyboard", "range", "today", "speed"];

// --- arguments -----------------------------------------------------------

const args = process.argv.slice(2);
const option = (name) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : undefined;
};
if (args.includes("--list")) {
    console.log(GROUPS.join("\n"));
    process.exit(0);
}
const group = option("--group");
const site = option("--site");
const cal = option("--cal");
if (!GROUPS.includes(group) || !site || !cal) {
    console.error("usage: browser_test.mjs --group NAME --site DIR --cal ZARIMEK-CAL (--list: the groups)");
    process.exit(2);
}
// Without the site or the npm packages (a build without `make web`, as
// `make check`) the test is skipped (77) and says why; `make test` builds both.
if (!existsSync(path.join(site, "index.html")) || !existsSync(path.join(here, "node_modules/puppeteer-core"))) {
    console.log(`skipped: no site in ${site} or no tests/web/node_modules; make web and make test make them`);
    process.exit(77);
}

// --- checks ----------------------------------------------------------------

let passed = 0;
let failed = 0;
function check(ok, what, detail = "") {
    if (ok) {
        passed += 1;
    } else {
        failed += 1;
        console.log(`FAIL: ${what}${detail ? `\n      ${detail}` : ""}`);
    }
}
function check_equal(got, want, what) {
    const a = JSON.stringify(got);
    const b = JSON.stringify(want);
    check(a === b, what, `got  ${a}\n      want ${b}`);
}

// --- the terminal's JSON ------------------------------------------------------

// The month's line of `zarimek-cal --rules=current --json YYYY-MM`, parsed.
function cal_month(ym, place) {
    const out = execFileSync(cal, ["--rules=current", "--json", ...(place ? [`--place=${place}`] : []), ym], { encoding: "utf8" });
    return JSON.parse(out);
}

// What a cell of the day must carry, from the JSON day: the contract's
// data-* attributes (data-holiday absent on other days).
function cell_contract(day) {
    const l = day.lunisolar;
    return {
        date: day.date,
        rokuyo: day.rokuyo,
        kyureki: l ? `${l.leap ? "閏" : ""}${l.month}/${l.day}` : null,
        holiday: day.holiday,
    };
}

// --- the server and the browser -------------------------------------------------

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// A static server of the site on 127.0.0.1 and a free port.
async function serve(folder) {
    const root = path.resolve(folder);
    const sockets = new Set();
    const server = createServer((req, res) => {
        const url = new URL(req.url, "http://localhost");
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) {
            res.writeHead(403).end();
            return;
        }
        if (existsSync(file) && statSync(file).isDirectory()) {
            file = path.join(file, "index.html");
        }
        if (!existsSync(file)) {
            res.writeHead(404).end();
            return;
        }
        res.writeHead(200, {
            "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
            "Cache-Control": "no-cache",
        });
        createReadStream(file).pipe(res);
    });
    server.on("connection", (s) => {
        sockets.add(s);
        s.on("close", () => sockets.delete(s));
    });
    await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        // Gone for good: the port refuses, as a network that is cut.
        stop: () =>
            new Promise((ok) => {
                for (const s of sockets) {
                    s.destroy();
                }
                server.close(ok);
            }),
    };
}

function chromium_path() {
    if (process.env.ZARIMEK_CHROMIUM) {
        return process.env.ZARIMEK_CHROMIUM;
    }
    for (const dir of (process.env.PATH || "").split(path.delimiter)) {
        const p = path.join(dir, "chromium");
        if (dir && existsSync(p)) {
            return p;
        }
    }
    return "/usr/bin/chromium";
}

async function launch(profile) {
    const { default: puppeteer } = await import("puppeteer-core");
    const flags = [
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
    ];
    if (process.getuid?.() === 0) {
        flags.push("--no-sandbox"); // chromium refuses to start as root with it
    }
    return puppeteer.launch({
        executablePath: chromium_path(),
        headless: true,
        userDataDir: profile,
        args: flags,
    });
}

// Goes to `url` and waits until the page has drawn what it asks for.
async function visit(page, url) {
    await page.goto(url);
    await page.waitForSelector("html[data-ready]", { timeout: 10000 });
}

async function open(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 900 });
    page.on("pageerror", (e) => check(false, `no script error on ${page.url()}`, e.message));
    await visit(page, url);
    return page;
}

// The contract of every day cell shown.
const cells_of = (page) =>
    page.$$eval("td[data-date]", (tds) =>
        tds.map((td) => ({
            date: td.dataset.date,
            rokuyo: td.dataset.rokuyo ?? null,
            kyureki: td.dataset.kyureki ?? null,
            holiday: td.hasAttribute("data-holiday") ? td.dataset.holiday : null,
            column: td.cellIndex,
        })),
    );

// Checks that the cells of the page are the days of the month's JSON.
async function check_cells(page, json, what) {
    const got = await cells_of(page);
    check_equal(
        got.map(({ column, ...c }) => c),
        json.days.map(cell_contract),
        what,
    );
    return got;
}

// --- the groups --------------------------------------------------------------

// The first Gregorian month, a leap month's start (閏11月 of 2033), a month
// with 振替休日 and 国民の休日 (and a change of era), the first and last; a
// foreseen equinox day.
const MONTHS = ["1870-01", "1873-01", "2033-12", "2019-05", "2100-12", "2030-03"];

async function months({ browser, server }) {
    const page = await browser.newPage();
    for (const ym of MONTHS) {
        await visit(page, `${server.url}?ym=${ym}`);
        const json = cal_month(ym);
        const got = await check_cells(page, json, `${ym}: the cells carry the days of zarimek-cal --json`);
        // Sunday first: each day in its weekday's column.
        const columns = json.days.map((d) => new Date(`${d.date}T00:00:00Z`).getUTCDay());
        check_equal(got.map((c) => c.column), columns, `${ym}: each day under its weekday`);
        const shown = await page.$$eval("td[data-date]", (tds) =>
            tds.map((td) => [td.querySelector(".rokuyo")?.textContent ?? null, td.querySelector(".holiday")?.textContent ?? null]),
        );
        check_equal(
            shown,
            json.days.map((d) => [d.rokuyo, d.holiday && (d.holiday_foreseen ? `${d.holiday}（予定）` : d.holiday)]),
            `${ym}: the cells show the rokuyo and the holiday (（予定） when foreseen)`,
        );
    }
    // The title: the month, the era years and the sign of zarimek-cal's
    // heading ("六曜  1912年 ７ 月  明治45年・大正元年 壬子").
    for (const ym of [...MONTHS, "1912-07"]) {
        await visit(page, `${server.url}?ym=${ym}`);
        const heading = execFileSync(cal, ["--rules=current", "--color=never", ym], { encoding: "utf8" }).split("\n")[0];
        const want = heading.split(/\s{2,}/).slice(2).join(" ");
        check_equal(await page.$eval("#title-year", (e) => e.textContent), want, `${ym}: the title's years as zarimek-cal's`);
        check_equal(await page.$eval("#title-month", (e) => e.textContent), `${+ym.slice(0, 4)}年${+ym.slice(5)}月`, `${ym}: the title's month`);
    }
    // The leap month's first day reads 旧閏11月, a holiday is red and says its name.
    await visit(page, `${server.url}?ym=2033-12`);
    check_equal(
        await page.$eval('td[data-date="2033-12-22"] .kyureki', (e) => e.textContent),
        "旧閏11月",
        "2033-12-22 opens the leap month: 旧閏11月",
    );
    await visit(page, `${server.url}?ym=2019-05`);
    const colour = await page.$eval('td[data-date="2019-05-06"] .num', (e) => getComputedStyle(e).color);
    const plain = await page.$eval('td[data-date="2019-05-07"] .num', (e) => getComputedStyle(e).color);
    check(colour !== plain, "a holiday's number is coloured apart", `${colour} vs ${plain}`);
}

// The record's words of a JSON day, written here from the JSON as the
// terminal writes them (zarimek-cal's text view and almanac lines).
function record_words(day) {
    const WEEK = "日月火水木金土";
    const BRANCH = "寅卯辰巳午未申酉戌亥子丑";
    const USHI = ["", "一の丑", "二の丑"];
    const w = WEEK[new Date(`${day.date}T00:00:00Z`).getUTCDay()];
    const l = day.lunisolar;
    const timed = (e) => (e ? `${e.name} ${e.time}` : "—");
    const list = (xs) => (xs.length ? xs.join("、") : "—");
    // A field of no words of its own: its values, lists by "、", objects by " ".
    const plain = (v) =>
        v === null || v === false
            ? ""
            : Array.isArray(v)
              ? v.map(plain).filter((t) => t).join("、")
              : typeof v === "object"
                ? Object.values(v).map(plain).filter((t) => t).join(" ")
                : String(v);
    const rest = Object.fromEntries(Object.entries(day).map(([k, v]) => [k, plain(v) || "—"]));
    return {
        ...rest,
        date: `${day.date}（${w}）`,
        lunisolar: l ? `${l.leap ? "閏" : ""}${l.month}月${l.day}日` : "—",
        rokuyo: day.rokuyo ?? "—",
        holiday: day.holiday ?? "—",
        era: day.era ? `${day.era.name}${day.era.year === 1 ? "元" : day.era.year}年` : "—",
        year_kanshi: day.year_kanshi ?? "—",
        kanshi: day.kanshi ?? "—",
        setsugetsu: day.setsugetsu ? `${BRANCH[day.setsugetsu - 1]}月（${day.setsugetsu}）` : "—",
        sekki: timed(day.sekki),
        zassetsu: list(day.zassetsu),
        doyo: day.doyo ?? "—",
        ushi: day.ushi ? USHI[day.ushi] : "—",
        moon_age: day.moon_age === null ? "—" : day.moon_age.toFixed(1),
        moon_phase: timed(day.moon_phase),
        senjitsu: list(day.senjitsu),
        choku: day.choku ?? "—",
        ...("kou" in day && {
            kou: day.kou ? day.kou.name : "—",
            kyusei: day.kyusei ? `年 ${day.kyusei.year}、月 ${day.kyusei.month}、日 ${day.kyusei.day}` : "—",
            events: list(day.events),
            holiday_foreseen: day.holiday_foreseen ? "予定（まだ官報に告示されていない祝日）" : "—",
        }),
        // over a place only
        ...(day.sun && {
            sun: [["日の出", day.sun.rise], ["南中", day.sun.transit], ["日の入", day.sun.set]]
                .filter(([, t]) => t)
                .map(([n, t]) => `${n} ${t}`)
                .join("、"),
        }),
    };
}

// A term and a full moon, a holiday, a leap month's day, an ox day of a
// doyo, the first day of all; 十五夜, a foreseen holiday; a day over a
// place (its sky).
const RECORD_DAYS = [
    ["2033-11-07"],
    ["2019-05-01"],
    ["2033-12-22"],
    ["2026-07-26"],
    ["1870-01-01"],
    ["2027-09-15"],
    ["2030-03-20"],
    ["2033-12-01", "札幌"],
];

async function record({ browser, server }) {
    const page = await browser.newPage();
    for (const [date, place] of RECORD_DAYS) {
        await visit(page, `${server.url}?${new URLSearchParams({ date, ...(place && { place }) })}`);
        const day = cal_month(date.slice(0, 7), place).days.find((d) => d.date === date);
        const got = await page.$$eval("#day [data-field]", (dds) => Object.fromEntries(dds.map((dd) => [dd.dataset.field, dd.textContent])));
        const sorted = (o) => Object.entries(o).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
        check_equal(sorted(got), sorted(record_words(day)), `?date=${date}: the record says the JSON day`);
        // Every field the JSON day has is shown.
        const missing = Object.keys(day).filter((k) => !(k in got));
        check_equal(missing, [], `?date=${date}: no field of the JSON day left out`);
        check(await page.$eval("#day", (e) => !e.hidden && document.activeElement === e), `?date=${date}: the record is open and has the focus`);
    }
}

// The times of a month's cells ("日の出 6:32 日の入 16:28", "月の出 ..") as
// minutes, by day and event; and the same of zarimek-cal's JSON.
function cell_minutes(lines) {
    const out = {};
    for (const line of lines) {
        for (const m of line.matchAll(/(日の出|日の入|月の出|月の入) (\d+):(\d\d)/g)) {
            out[m[1]] = +m[2] * 60 + +m[3];
        }
    }
    return out;
}
function json_minutes(day) {
    const minutes = (t) => (t ? +t.slice(0, 2) * 60 + +t.slice(3) : undefined);
    const all = { 日の出: minutes(day.sun.rise), 日の入: minutes(day.sun.set), 月の出: minutes(day.moonrise), 月の入: minutes(day.moonset) };
    return Object.fromEntries(Object.entries(all).filter(([, v]) => v !== undefined));
}

// Checks a month's sky on the page against zarimek-cal --place; returns
// [events, to the minute].
async function check_sky(page, ym, place, what) {
    const json = JSON.parse(execFileSync(cal, ["--rules=current", "--json", `--place=${place}`, ym], { encoding: "utf8" }));
    const shown = await page.$$eval("td[data-date]", (tds) => tds.map((td) => [...td.querySelectorAll(".sky")].map((s) => s.textContent)));
    let events = 0;
    let same = 0;
    const far = [];
    json.days.forEach((day, i) => {
        const want = json_minutes(day);
        const got = cell_minutes(shown[i]);
        for (const key of new Set([...Object.keys(want), ...Object.keys(got)])) {
            events += 1;
            const a = got[key];
            const b = want[key];
            // An event at midnight may fall on the day before or after.
            if (a === undefined || b === undefined) {
                if (![a, b].some((v) => v !== undefined && (v <= 1 || v >= 1438))) {
                    far.push(`${day.date} ${key}: ${a} vs ${b}`);
                }
                continue;
            }
            same += a === b ? 1 : 0;
            if (Math.abs(a - b) > 1) {
                far.push(`${day.date} ${key}: ${a} vs ${b}`);
            }
        }
    });
    check_equal(far, [], `${what}: every time within a minute of zarimek-cal --place=${place}`);
    check(same >= events * 0.9, `${what}: most times to the minute`, `${same} of ${events}`);
    return [events, same];
}

const SKY = [
    ["2033-12", "東京"],
    ["1870-06", "札幌"],
    ["2100-12", "那覇"],
    ["2026-03", "35.0,135.0"],
];

async function sky({ browser, server }) {
    const page = await open(browser, `${server.url}?ym=2033-12`);
    let events = 0;
    let same = 0;
    for (const [ym, place] of SKY) {
        await visit(page, `${server.url}?${new URLSearchParams({ ym, place })}`);
        const [e, s] = await check_sky(page, ym, place, `${ym} over ${place}`);
        events += e;
        same += s;
        const heading = execFileSync(cal, ["--rules=current", "--color=never", `--place=${place}`, ym], { encoding: "utf8" }).split("\n")[0];
        check_equal(await page.$eval("#title-year", (e) => e.textContent), heading.split(/\s{2,}/).slice(2).join(" "), `${ym} over ${place}: the title names the place`);
    }
    console.log(`sky: ${same} of ${events} times to zarimek-cal's minute (Meeus against libnova)`);
    // The record has the day's times in the terminal's words.
    await visit(page, `${server.url}?${new URLSearchParams({ date: "2033-12-01", place: "札幌" })}`);
    const line = execFileSync(cal, ["--rules=current", "--color=never", "--place=札幌", "2033-12"], { encoding: "utf8" })
        .split("\n")
        .find((l) => l.startsWith("12月1日 "));
    const sun = await page.$eval('#day [data-field="sun"]', (e) => e.textContent);
    check(line.includes(sun), "the record's 日の出・日の入 as zarimek-cal lists them", `${sun} in ${line}`);
    // The chooser: every known place, by keyboard.
    const places = execFileSync(cal, ["--places"], { encoding: "utf8" }).split("\n").filter((l) => l).map((l) => l.split("\t")[0]);
    const options = await page.$$eval("#place option", (os) => os.map((o) => o.value).filter((v) => v));
    check_equal(options, places, "the chooser lists the places of zarimek-cal --places");
    await visit(page, `${server.url}?ym=2033-12`);
    check_equal(await page.$$eval(".sky", (s) => s.length), 0, "no place: no sky");
    await page.focus("#place");
    await page.keyboard.press("ArrowDown"); // the first place, 東京
    await page.waitForFunction(() => document.querySelectorAll(".sky").length > 0);
    check(page.url().includes(`place=${encodeURIComponent("東京")}`), "the address names the chosen place", page.url());
    await check_sky(page, "2033-12", "東京", "東京 chosen by keyboard");
    // The browser's position, when the user allows it.
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(server.url, ["geolocation"]);
    await page.setGeolocation({ latitude: 43.0642, longitude: 141.3469 });
    await page.click("#here");
    await page.waitForFunction(() => document.getElementById("title-year").textContent.includes("43.0642"));
    await check_sky(page, "2033-12", "43.0642,141.3469", "the browser's position");
    // A place no one knows: one line, and the month without the sky.
    await visit(page, `${server.url}?ym=2033-12&place=foo`);
    const err = (() => {
        try {
            execFileSync(cal, ["--rules=current", "--place=foo", "2033-12"], { stdio: "pipe" });
            return "";
        } catch (e) {
            return e.stderr.toString().trim().replace(/^zarimek-cal: --place: /, "");
        }
    })();
    check_equal(await page.$eval("#notice", (e) => e.textContent), `&place=foo: ${err}`, "a bad place: zarimek-cal's line");
    check_equal(await page.$$eval("td[data-date]", (tds) => tds.length), 31, "and the month still");
}

// zarimek-cal --find EXPR [FROM [TO]]: its lines (without colour) and the
// dates of its JSON lines, or its error line (exit 2).
function cal_find(expression, from, to) {
    const span = [from, to].filter((b) => b);
    const run = (...form) => {
        try {
            return { out: execFileSync(cal, ["--rules=current", "--color=never", ...form, "--find", expression, ...span], { encoding: "utf8", stdio: "pipe" }) };
        } catch (e) {
            return { status: e.status, err: e.stderr.toString() };
        }
    };
    const text = run();
    if (text.err !== undefined) {
        return { error: text.err.replace(/^zarimek-cal: (--find: )?/, "").replace(/\n$/, "") };
    }
    const json = run("--json").out;
    const lines = text.out.split("\n").filter((l) => l);
    const dates = json.split("\n").filter((l) => l).map((l) => JSON.parse(l).date);
    return { dates, lines };
}

// The finder's days shown: their data-find-date and their text.
const found_of = (page) =>
    page.$$eval("#found li", (lis) => ({
        dates: lis.map((li) => li.dataset.findDate),
        lines: lis.map((li) => li.textContent),
    }));

// A year, a whole span of the rules, alternatives and a negation over
// months, a lunisolar date every year, and an expression that is wrong.
const FINDS = [
    ["大安 土", "2027", ""],
    ["旧8/15", "1870", "2100"],
    ["一粒万倍日,天赦日 !日", "2026-12", "2027-02"],
    ["祝 月", "2019-01-01", "2020-12-31"],
    ["大安x", "2027", ""],
];

async function find({ browser, server }) {
    const page = await open(browser, `${server.url}?ym=2027-01`);
    for (const [expression, from, to] of FINDS) {
        const want = cal_find(expression, from, to);
        const q = new URLSearchParams({ find: expression, ...(from && { from }), ...(to && { to }) });
        await visit(page, `${server.url}?${q}`);
        const what = `find=${expression} from=${from} to=${to}`;
        if (want.error) {
            check_equal(await page.$eval("#find-note", (e) => e.textContent), want.error, `${what}: the error line of zarimek-cal`);
            check_equal((await found_of(page)).dates, [], `${what}: no days`);
            continue;
        }
        check(want.dates.length > 0, `${what}: zarimek-cal finds days`);
        check_equal(await found_of(page), want, `${what}: the days and lines of zarimek-cal --find`);
    }
    // By keyboard: the form, then a found day opens its record.
    await visit(page, `${server.url}?ym=2027-01`);
    await page.focus("#find-expr");
    await page.keyboard.type("大安 土");
    await page.keyboard.press("Tab");
    await page.keyboard.type("2027");
    await page.keyboard.press("Enter");
    check_equal(await found_of(page), cal_find("大安 土", "2027", ""), "the form finds as zarimek-cal --find");
    check(page.url().includes("find=") && page.url().includes("from=2027"), "the address holds the search", page.url());
    await page.focus('#found li[data-find-date="2027-02-06"] a');
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("day").hidden);
    check_equal(await page.$eval('#day [data-field="date"]', (e) => e.textContent), "2027-02-06（土）", "a found day opens its record");
    check_equal(await page.$eval("#title-month", (e) => e.textContent), "2027年2月", "in its month");
}

async function offline({ browser, server }) {
    const page = await open(browser, `${server.url}?ym=2033-12`);
    // Once the worker has the site, a reload goes through it.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await visit(page, page.url());
    check(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the service worker controls the page");
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith("zarimek-")));
        return (await cache.keys()).map((r) => new URL(r.url).pathname.replace(/^\//, ""));
    });
    const files = ["", ...(await import("node:fs")).readdirSync(site)].sort();
    check_equal(cached.sort(), files, "the worker caches every file of the site");
    await server.stop();
    const response = await fetch(server.url).catch(() => null);
    check(response === null, "the server is gone");
    await visit(page, `${server.url}?ym=2019-05`);
    await check_cells(page, cal_month("2019-05"), "offline: another month renders, equal to zarimek-cal --json");
}

async function install({ browser, server }) {
    const page = await open(browser, `${server.url}?ym=2033-12`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = JSON.parse(readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
    check_equal(
        [manifest.name, manifest.lang, manifest.display, manifest.start_url],
        ["ザリメク", "ja", "standalone", "./"],
        "the manifest: ザリメク, Japanese, standalone, from the page",
    );
    // Each icon is a PNG of the size it says (the width and height of its IHDR).
    for (const icon of manifest.icons) {
        const png = readFileSync(path.join(site, icon.src));
        const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
        check(png.toString("latin1", 1, 4) === "PNG" && size === icon.sizes, `the icon ${icon.src} is a ${icon.sizes} PNG`, size);
    }
    check(manifest.icons.some((i) => i.sizes === "512x512"), "a 512 px icon, as a home screen's splash wants");
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    check_equal(installabilityErrors.map((e) => e.errorId), [], "chromium finds the page installable");
}

async function axe({ browser, server }) {
    const source = readFileSync(path.join(here, "node_modules/axe-core/axe.min.js"), "utf8");
    const finder = `?${new URLSearchParams({ ym: "2027-01", find: "大安 土", from: "2027" })}`;
    for (const query of ["?ym=2019-05", "?date=2033-11-07", "?ym=1869-12", finder]) {
        const page = await open(browser, `${server.url}${query}`);
        await page.evaluate(source);
        const result = await page.evaluate(() =>
            axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"] } }),
        );
        const bad = result.violations.filter((v) => v.impact === "serious" || v.impact === "critical");
        check_equal(
            bad.map((v) => `${v.id}: ${v.nodes.length} (${v.nodes[0].target})`),
            [],
            `axe-core on ${query}: no serious or critical violation`,
        );
        for (const v of result.violations.filter((x) => !bad.includes(x))) {
            console.log(`note: axe-core on ${query}: ${v.impact} ${v.id} (${v.nodes.length})`);
        }
        await page.close();
    }
}

async function print({ browser, server }) {
    const dir = mkdtempSync(path.join(tmpdir(), "zarimek-print-"));
    try {
        // Six weeks (2033-10 runs over six rows), the tallest month.
        for (const ym of ["2033-10", "2019-05"]) {
            const page = await open(browser, `${server.url}?ym=${ym}`);
            const file = path.join(dir, `${ym}.pdf`);
            await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
            const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
            const pages = +/^Pages:\s+(\d+)/m.exec(info)[1];
            const [w, h] = /^Page size:\s+([\d.]+) x ([\d.]+)/m.exec(info).slice(1).map(Number);
            check_equal(pages, 1, `${ym} prints on one page`);
            check(w > h, `${ym} prints landscape`, `${w} x ${h} pt`);
            const text = execFileSync("pdftotext", [file, "-"], { encoding: "utf8" }).replace(/\s+/g, "");
            check(!/前の月|次の月|月曜始まり/.test(text), `${ym}: the page has no buttons`);
            const rokuyo = (text.match(/先勝|友引|先負|仏滅|大安|赤口/g) || []).length;
            check_equal(rokuyo, cal_month(ym).days.length, `${ym}: every day's 六曜 on the page`);
            await page.close();
        }
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

async function keyboard({ browser, server }) {
    const page = await open(browser, `${server.url}?ym=2033-11`);
    const focused = () => page.evaluate(() => document.activeElement.dataset?.date ?? document.activeElement.id);
    // Tab reaches the buttons, then the grid's one focusable day (a field
    // of several parts, as the month's, is one stop here).
    const stops = [];
    for (let i = 0; i < 12 && !stops.includes("2033-11-01"); ++i) {
        await page.keyboard.press("Tab");
        const now = await focused();
        if (stops[stops.length - 1] !== now) {
            stops.push(now);
        }
    }
    check_equal(stops, ["prev", "today", "next", "jump", "monday", "place", "here", "2033-11-01"], "Tab: the controls in order, then the grid's day");
    const focus_ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    check(focus_ring !== "none", "the focused day shows its focus", focus_ring);
    await page.focus('td[data-date="2033-11-01"]');
    const steps = [
        ["ArrowRight", "2033-11-02"],
        ["ArrowDown", "2033-11-09"],
        ["ArrowLeft", "2033-11-08"],
        ["ArrowUp", "2033-11-01"],
        ["ArrowUp", "2033-10-25"], // into the month before
        ["End", "2033-10-29"],
        ["Home", "2033-10-23"],
        ["PageDown", "2033-11-23"],
        ["PageUp", "2033-10-23"],
    ];
    for (const [key, want] of steps) {
        await page.keyboard.press(key);
        check_equal(await focused(), want, `${key} moves to ${want}`);
    }
    check_equal(await page.$eval("#title-month", (e) => e.textContent), "2033年10月", "the month followed the focus");
    check(page.url().endsWith("?ym=2033-10"), "the address follows the month", page.url());
    await page.keyboard.press("Enter");
    check(await page.$eval("#day", (e) => !e.hidden), "Enter opens the day's record");
    check(page.url().endsWith("?date=2033-10-23"), "the address names the day", page.url());
    await page.keyboard.press("Escape");
    check(await page.$eval("#day", (e) => e.hidden), "Escape closes the record");
    check_equal(await focused(), "2033-10-23", "the focus goes back to the day");
    // The buttons, by keyboard.
    await page.focus("#next");
    await page.keyboard.press("Enter");
    check_equal(await page.$eval("#title-month", (e) => e.textContent), "2033年11月", "次の月 by Enter");
    // Monday first: the heads and the cells move.
    await page.focus("#monday");
    await page.keyboard.press("Space");
    check_equal(await page.$$eval("#heads th", (ths) => ths.map((t) => t.textContent).join("")), "月火水木金土日", "月曜始まり: Monday's column first");
    const col = await page.$eval('td[data-date="2033-11-06"]', (td) => td.cellIndex);
    check_equal(col, 6, "月曜始まり: a Sunday in the last column");
}

async function range({ browser, server }) {
    const cases = [
        ["?ym=1869-12", "1869年12月"],
        ["?ym=2101-01", "2101年1月"],
        ["?date=1869-12-31", "1869年12月"],
        ["?ym=2033-13", "?ym=2033-13"],
        ["?date=2033-02-29", "?date=2033-02-29"],
    ];
    for (const [query, named] of cases) {
        const page = await open(browser, `${server.url}${query}`);
        const note = await page.$eval("#notice", (e) => (e.hidden ? "" : e.textContent));
        check(note.includes(named) && !note.includes("\n"), `${query}: one line says so`, note);
        const cells = await page.$$eval("td[data-date]", (tds) => tds.length);
        if (query.includes("1869") || query.includes("2101")) {
            check_equal(cells, 0, `${query}: no grid`);
        }
        await page.close();
    }
    const last = await open(browser, `${server.url}?ym=2100-12`);
    check(await last.$eval("#next", (e) => e.disabled), "2100-12: no next month");
    const first = await open(browser, `${server.url}?ym=1870-01`);
    check(await first.$eval("#prev", (e) => e.disabled), "1870-01: no month before");
}

async function today({ browser, server }) {
    const page = await browser.newPage();
    // The browser's clock at noon of 2033-12-22, local time.
    await page.evaluateOnNewDocument(() => {
        const fixed = new Date(2033, 11, 22, 12, 0).getTime();
        const Real = Date;
        globalThis.Date = class extends Real {
            constructor(...args) {
                super(...(args.length ? args : [fixed]));
            }
            static now() {
                return fixed;
            }
        };
    });
    await visit(page, server.url);
    check_equal(await page.$eval("#title-month", (e) => e.textContent), "2033年12月", "no address: today's month");
    const marked = await page.$$eval('td[aria-current="date"]', (tds) => tds.map((td) => [td.dataset.date, td.textContent.includes("今日")]));
    check_equal(marked, [["2033-12-22", true]], "today is marked, in words too");
    await page.click("#next");
    check_equal(await page.$$eval('td[aria-current="date"]', (tds) => tds.length), 0, "another month marks no day");
    await page.click("#today");
    check_equal(await page.$eval("#title-month", (e) => e.textContent), "2033年12月", "今月 goes back to today's month");
    await page.focus('td[data-date="2033-12-22"]');
    check_equal(await page.evaluate(() => document.activeElement.tabIndex), 0, "today is the grid's day to tab to");
}

async function speed({ browser, server }) {
    const rounds = +(option("--rounds") ?? 5);
    const paints = [];
    for (let i = 0; i < rounds; ++i) {
        const page = await open(browser, `${server.url}?ym=2033-12`);
        paints.push(await page.evaluate(() => performance.getEntriesByName("zarimek-cells")[0].startTime));
        await page.close();
    }
    const page = await open(browser, `${server.url}?ym=2033-01`);
    await page.evaluate(() => performance.clearMeasures("zarimek-month"));
    for (let i = 0; i < 24; ++i) {
        await page.click("#next");
    }
    const changes = await page.evaluate(() => performance.getEntriesByName("zarimek-month").map((m) => m.duration));
    check_equal(changes.length, 24, "each month change measured");
    const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    const max = (xs) => Math.max(...xs);
    console.log(
        `speed: first paint (navigation start to the cells) median ${median(paints).toFixed(1)} ms, ` +
            `max ${max(paints).toFixed(1)} ms over ${rounds} loads (goal 300 ms)`,
    );
    const whole = new URLSearchParams({ find: "一粒万倍日 大安", from: "1870", to: "2100" });
    const finds = [];
    for (let i = 0; i < rounds; ++i) {
        const p = await open(browser, `${server.url}?${whole}`);
        finds.push(await p.evaluate(() => performance.getEntriesByName("zarimek-find")[0].duration));
        await p.close();
    }
    console.log(
        `speed: the finder over 1870-2100 (${whole.get("find")}) median ${median(finds).toFixed(0)} ms, ` +
            `max ${max(finds).toFixed(0)} ms over ${rounds} searches (goal 500 ms)`,
    );
    console.log(
        `speed: month change (script) median ${median(changes).toFixed(2)} ms, max ${max(changes).toFixed(2)} ms ` +
            `over ${changes.length} changes (goal 16 ms)`,
    );
}

// --- main ------------------------------------------------------------------

const RUN = { months, record, find, sky, offline, install, axe, print, keyboard, range, today, speed };
const profile = mkdtempSync(path.join(tmpdir(), "zarimek-chromium-"));
const server = await serve(site);
let browser;
try {
    browser = await launch(profile);
    await RUN[group]({ browser, server });
} catch (e) {
    check(false, `group ${group} ran to its end`, e.stack || String(e));
} finally {
    await browser?.close();
    await server.stop();
    rmSync(profile, { recursive: true, force: true });
}
console.log(`web.${group}: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
