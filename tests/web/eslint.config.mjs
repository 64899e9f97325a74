// The tests and tools run on the Node.js that Debian 12 ships (18.19): every
// script is checked against the "engines" range of package.json, so a feature
// that only a newer Node has fails here instead of on a fresh machine.
// node:test and fs.cpSync are still marked experimental in 18, and work there.
import n from "eslint-plugin-n";

export default [
    {
        files: ["**/*.mjs"],
        plugins: { n },
        rules: {
            "n/no-unsupported-features/node-builtins": ["error", { allowExperimental: true }],
            "n/no-unsupported-features/es-builtins": "error",
            "n/no-unsupported-features/es-syntax": "error",
        },
    },
];
