// Prints what mdb-reader sees in an exchange file, as JSON: the password in
// the header and every user table's rows (dates as ISO text, buffers as hex).
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

const reader = new MDBReader(readFileSync(process.argv[2]));
const out = { password: reader.getPassword(), tables: {} };
for (const name of reader.getTableNames()) {
  const table = reader.getTable(name);
  out.tables[name] = {
    rowCount: table.rowCount,
    columns: table.getColumnNames(),
    rows: table.getData().map((row) => {
      const r = {};
      for (const [k, v] of Object.entries(row)) {
        if (v instanceof Date) r[k] = v.toISOString();
        else if (Buffer.isBuffer(v)) r[k] = "hex:" + v.toString("hex");
        else r[k] = v;
      }
      return r;
    }),
  };
}
process.stdout.write(JSON.stringify(out));
